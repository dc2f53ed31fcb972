#pragma once
// TComponent: ownership and naming. An owner destroys what it owns, last created first.
#include <memory>
#include <string>
#include <vector>

#include "vcl/Types.h"

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name) { name_ = name; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  // Owned components in creation order.
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const {
    return components_.at(static_cast<std::size_t>(index));
  }
  TComponent* FindComponent(const std::string& name) const;

 private:
  friend class TComponentWatch;
  // Expires with the component: see TComponentWatch.
  std::shared_ptr<const void> life_ = std::make_shared<char>();
  TComponent* owner_;
  std::string name_;
  int tag_ = 0;
  std::vector<TComponent*> components_;
};

// Tells whether a component has been freed since the watch was taken. Code that runs a handler may
// be freed by it (a button whose OnClick frees the button): TControl::Raise and the form's
// delivery of input watch across it.
class TComponentWatch {
 public:
  explicit TComponentWatch(const TComponent* c) : life_(c->life_) {}
  bool Freed() const { return life_.expired(); }

 private:
  std::weak_ptr<const void> life_;
};
