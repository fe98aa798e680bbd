#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// One thing wrong with a content file: which file, where in it (a JSON
/// pointer such as "/objects/2/components/0/fields/_speed"; empty for the
/// whole file) and what is wrong.
struct ContentProblem {
  std::string file;
  std::string pointer;
  std::string reason;
  /// When the value is refused only because another file it refers to is:
  /// that file's problems.
  std::vector<ContentProblem> causes = {};

  /// "file at /pointer", or "file" for the whole file.
  std::string Place() const;
  /// "file at /pointer: reason", or "file: reason" for the whole file.
  std::string Message() const;
};

/// Bad content was refused. Carries every problem found in the file; the
/// message is the first one's.
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string pointer, std::string reason);
  explicit ContentError(std::vector<ContentProblem> problems);

  const std::vector<ContentProblem>& Problems() const { return _problems; }
  const ContentProblem& First() const { return _problems.front(); }

 private:
  std::vector<ContentProblem> _problems;
};

}  // namespace engine
