/*
 * Turns a list of content problems into one exception. The what() text comes from the first
 * problem plus a count of the rest, so 3 problems end in "(and 2 more problems in this file)".
 */
#include "engine/content/ContentError.h"

#include <cassert>

#include <fmt/format.h>

namespace engine {
namespace {

std::string Summary(const std::vector<ContentProblem>& problems) {
  assert(!problems.empty());
  std::string message = problems.front().Message();
  if (problems.size() > 1) message += fmt::format(" (and {} more problems in this file)", problems.size() - 1);
  return message;
}

}  // namespace

std::string ContentProblem::Place() const { return pointer.empty() ? file : fmt::format("{} at {}", file, pointer); }

std::string ContentProblem::Message() const { return fmt::format("{}: {}", Place(), reason); }

ContentError::ContentError(std::string file, std::string pointer, std::string reason)
    : ContentError(std::vector<ContentProblem>{{std::move(file), std::move(pointer), std::move(reason)}}) {}

// The base class is initialised before `_problems`, so Summary reads the list before it is moved
// from; the list must not be empty.
ContentError::ContentError(std::vector<ContentProblem> problems)
    : std::runtime_error(Summary(problems)), _problems(std::move(problems)) {}

}  // namespace engine
