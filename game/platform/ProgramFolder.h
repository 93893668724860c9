#pragma once

#include <string>

namespace velkaris::game {

// The folder of the running program, ending with "/"; the data folders lie beside the program.
// Empty when the system cannot tell.
std::string ExecutableFolder();

}  // namespace velkaris::game
