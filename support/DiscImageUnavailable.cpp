// Windows: no disc image writer is built in; the Linux build makes the image.
#include <ostream>

#include "support/DiscImage.h"

int BuildDiscImage(const ImageRequest&, std::ostream&, std::ostream& err) {
  err << "support: la commande image a besoin de la version Linux de support (avec xorriso)\n";
  return 2;
}
