#pragma once

#include <cstdint>

// True for the instructions whose node path follows the opcode directly
// and names the node they look at: the tests that have an opposite test,
// except the global-variable tests, and PushSynthAttr and PushStringAttr.
// (For AgreesWith and IsParticleOf that is the first of their two nodes.)
bool AddressesNodeByPath(std::uint8_t opcode);
