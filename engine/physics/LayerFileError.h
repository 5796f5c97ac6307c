#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A layer file that cannot be used: the message names the file and what is
// wrong in it (the unknown layer, the bad entry). Start-up stops on it.
class LayerFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
