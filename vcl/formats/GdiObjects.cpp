#include "vcl/formats/GdiObjects.h"

namespace formats {

void ObjectTable::AddToFirstFree(GdiObject object) {
  std::size_t index = used_;
  if (!freed_.empty()) {
    index = *freed_.begin();
    freed_.erase(freed_.begin());
  } else if (used_ < capacity_) {
    ++used_;
  } else {
    return;
  }
  objects_[index] = std::move(object);
}

void ObjectTable::Put(std::size_t index, GdiObject object) {
  if (index < capacity_) objects_[index] = std::move(object);
}

const GdiObject* ObjectTable::Find(std::size_t index) const {
  const auto found = objects_.find(index);
  return found == objects_.end() ? nullptr : &found->second;
}

void ObjectTable::Remove(std::size_t index) {
  if (objects_.erase(index) && index < used_) freed_.insert(index);
}

}  // namespace formats
