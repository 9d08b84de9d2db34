#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tint::fuzz {

// A scratch folder of this fuzzing process (removed at exit), with the game's logging silenced:
// the readers under test report every bad input, and printing each would slow the fuzzer down.
const std::filesystem::path& scratch();

// Writes the input to `name` under the scratch folder and returns the path.
std::filesystem::path writeInput(const std::string& name, const std::uint8_t* data, std::size_t size);

// An assets folder that is the game's own with one more template, "fuzz", whose file is returned.
std::filesystem::path assetsWithFuzzTemplate();

}  // namespace tint::fuzz
