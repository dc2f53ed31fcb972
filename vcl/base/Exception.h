#pragma once
// Every failure of the library, its backends and the programs is an Exception with a message for
// the user, in French.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A picture file that cannot be opened or decoded.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// Opening, reading or writing a file failed.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// The registry refused an operation.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};
