#pragma once

namespace engine::detail {

/// Keeps the GL driver's modules mapped for the rest of the process. Only
/// sanitizer builds need it (elsewhere it does nothing): Mesa unloads its
/// driver when the last display closes, and what the driver still held then
/// shows up as leaks of an unknown module, hiding the verdict on our own code.
void KeepDriverResident();

}  // namespace engine::detail
