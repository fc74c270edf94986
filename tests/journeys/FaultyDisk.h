#pragma once

#include <optional>
#include <string>

/// Fails one operation on the files of a folder, as a full disk or a failing medium would. It stands in for the C
/// library's `open`, `write`, `fsync` and `rename` in this program, and passes every call through until it is armed.
/// Reading, and appending as to a log, are left alone. Each process has its own.
namespace FaultyDisk {

enum class Operation { Open, Write, Sync, Rename };

/// From now on counts the operations that write to the folder or to a file in it, and fails the one of that number,
/// counting from 0, if any.
void Arm(const std::string& folder, std::optional<int> failing = std::nullopt);
void Disarm();
/// Since `Arm`.
int Count();
/// The operation that was failed, if one was.
std::optional<Operation> Failed();

}  // namespace FaultyDisk
