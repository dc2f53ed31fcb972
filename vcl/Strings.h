/*
 * Keeps the strings private, so that Add, Clear and Assign can each call the virtual Changed()
 * once the new contents are in place.
 */
#pragma once
// TStrings / TStringList: an ordered list of strings, as the library's list properties use.
#include <string>
#include <vector>

class TStrings {
 public:
  virtual ~TStrings() = default;
  int Count() const { return static_cast<int>(items_.size()); }
  // at() throws std::out_of_range for a bad index; a negative one becomes huge in the cast.
  const std::string& operator[](int i) const { return items_.at(static_cast<std::size_t>(i)); }
  void Add(const std::string& s) {
    items_.push_back(s);
    Changed();
  }
  void Clear() {
    items_.clear();
    Changed();
  }
  void Assign(const std::vector<std::string>& items) {
    items_ = items;
    Changed();
  }
  const std::vector<std::string>& Items() const { return items_; }

 protected:
  virtual void Changed() {}

 private:
  std::vector<std::string> items_;
};

class TStringList : public TStrings {};
