#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The files of the data folder, by name. A name is that of a file directly in the folder; anything else is a failure.
namespace Engine::Files {

/// Every failure is thrown as this. Its text names the file and the reason.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool Exists(std::string_view name);
/// In bytes; 0 when there is no such file.
uint64_t Size(std::string_view name);
/// None when there is no such file.
std::optional<std::string> Read(std::string_view name);
/// Replaces the file atomically: whatever happens, it is afterwards whole, old or new.
void Write(std::string_view name, std::string_view bytes);
/// The same for a file at any path, such as an exported picture.
void WriteAt(const std::string& path, std::string_view bytes);
/// Begins `Write` on a thread of its own and gives at once, for a file that may reach the disk a moment later: the
/// frame does not wait for the disk. One is under way at a time; every other operation on the folder first waits for
/// it, so that they keep their order.
void WriteSoon(std::string_view name, std::string bytes);
/// Whether the write that `WriteSoon` began is over, or there is none.
bool IsWriteSoonOver();
/// Waits for the write that `WriteSoon` began, if any, and throws its failure, once.
void FinishWriteSoon();
/// Waits for that write, keeping its failure for `FinishWriteSoon`.
void Settle();
/// For logs: neither atomic nor synced.
void Append(std::string_view name, std::string_view bytes);
/// Replaces `to`, if it exists.
void Rename(std::string_view from, std::string_view to);
/// Moves a file that could not be understood to "<name>.damaged", numbered when that is taken, so that its successor
/// does not destroy it. Does nothing when there is no such file. It logs its failure and gives false, never throwing.
bool KeepAside(std::string_view name);

/// The path of the data folder.
const std::string& Folder();
/// How often `Write` has succeeded, or `WriteSoon` has begun.
int WriteCount();

/// For the host: makes the folder if need be and takes it for this process. Fails when it cannot be written or another
/// process has it.
void Open(const std::string& folder);
void Close();

}  // namespace Engine::Files
