#pragma once
// The reason behind an errno, in French, for messages the user reads.
#include <string>

namespace backend::posix {

std::string ErrorText(int errnum);

}  // namespace backend::posix
