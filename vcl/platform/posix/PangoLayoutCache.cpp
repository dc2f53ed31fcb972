#include "vcl/platform/posix/PangoLayoutCache.h"

#include <list>
#include <string>
#include <unordered_map>

#include "vcl/platform/Drawing.h"
#include "vcl/platform/posix/Fonts.h"

namespace backend::posix {

namespace {

struct LayoutKey {
  FontSpec font;
  std::string text;
  bool operator==(const LayoutKey&) const = default;
};

struct LayoutKeyHash {
  std::size_t operator()(const LayoutKey& key) const {
    return FontSpecHash()(key.font) ^ (std::hash<std::string>()(key.text) << 1);
  }
};

PangoLayout* CreateLayout(const LayoutKey& key) {
  PangoLayout* layout = pango_layout_new(TextContext(key.font));
  pango_layout_set_font_description(layout, FontDescription(key.font));
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  if (key.font.underline || key.font.strikeout) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (key.font.underline)
      pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (key.font.strikeout) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  pango_layout_set_text(layout, key.text.data(), static_cast<int>(key.text.size()));
  return layout;
}

// Least recently used first out.
class LayoutCache {
 public:
  static constexpr std::size_t kCapacity = 512;

  PangoLayout* Get(LayoutKey key) {
    auto found = index_.find(key);
    if (found != index_.end()) {
      order_.splice(order_.begin(), order_, found->second);
      return found->second->layout;
    }
    if (order_.size() == kCapacity) {
      g_object_unref(order_.back().layout);
      index_.erase(order_.back().key);
      order_.pop_back();
    }
    PangoLayout* layout = CreateLayout(key);
    order_.push_front({std::move(key), layout});
    index_.emplace(order_.front().key, order_.begin());
    return layout;
  }

 private:
  struct Entry {
    LayoutKey key;
    PangoLayout* layout;
  };
  std::list<Entry> order_;
  std::unordered_map<LayoutKey, std::list<Entry>::iterator, LayoutKeyHash> index_;
};

}  // namespace

PangoLayout* LineLayout(std::string_view utf8, const FontSpec& font) {
  static LayoutCache cache;
  // One line whatever the text holds, as the system's text output draws it: control characters
  // (line breaks, tabs) neither break nor advance. No byte of a multi-byte character is below
  // 0x20, so this keeps UTF-8 whole.
  std::string text(utf8);
  std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  return cache.Get({font, std::move(text)});
}

}  // namespace backend::posix

namespace backend {

Size MeasureText(std::string_view utf8, const FontSpec& font) {
  PangoRectangle logical;
  pango_layout_get_pixel_extents(posix::LineLayout(utf8, font), nullptr, &logical);
  return {logical.width, logical.height};
}

}  // namespace backend
