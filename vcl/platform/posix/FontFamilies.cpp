#include <algorithm>

#include "vcl/platform/Drawing.h"
#include "vcl/platform/posix/Fonts.h"

namespace backend {

std::vector<std::string> FontFamilies() {
  FcPattern* any = FcPatternCreate();
  FcObjectSet* familyOnly = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(posix::FontConfiguration(), any, familyOnly);
  std::vector<std::string> families(posix::ListedFamilies().begin(), posix::ListedFamilies().end());
  // A font may carry several family names ("DejaVu Sans" and "DejaVu Sans Condensed"): each is
  // a name a program can ask for.
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &name) == FcResultMatch; ++n)
      families.emplace_back(reinterpret_cast<const char*>(name));
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(familyOnly);
  FcPatternDestroy(any);
  std::sort(families.begin(), families.end());
  families.erase(std::unique(families.begin(), families.end()), families.end());
  return families;
}

}  // namespace backend
