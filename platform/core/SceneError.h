#pragma once

#include <stdexcept>
#include <string>

namespace tint {

// A scene, template or level file that cannot be used; the message names the file, object and field.
class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace tint
