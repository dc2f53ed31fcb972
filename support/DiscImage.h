#pragma once
// The medium's disc image: ISO 9660 with Joliet and Rock Ridge names, with the files that make
// it start by itself on Windows (autorun.inf) and on Linux desktops (autorun.sh).
#include <iosfwd>
#include <string>

#include "support/Authenticode.h"

struct ImageRequest {
  std::string medium, iso, label;  // an empty label takes the folder's name
  bool force = false;              // build even when the check finds errors
  SigningRequest signing;          // the Windows programs' copies in the image are signed
};

// The exit status of the command: 0 built, 1 refused or failed.
int BuildDiscImage(const ImageRequest& request, std::ostream& out, std::ostream& err);
