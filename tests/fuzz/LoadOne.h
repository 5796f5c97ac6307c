#pragma once
#include <cstddef>
#include <cstdint>

// One input for the loaders: a first line naming the loader ("template",
// "rig", "particle", "tuning", "replay", "record" or "profile"), then the
// file as the loader would read it. Any undefined behaviour, memory error or
// escaped exception is the fault looked for; bad content itself is not.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
