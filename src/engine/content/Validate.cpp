#include "engine/content/Validate.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/detail/ContentFile.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every .json entry under `root` that is no folder, including those that
// cannot be looked at (a link loop), so that checking them names the fault.
// A folder that cannot be listed is a problem of its own.
std::vector<fs::path> ContentFiles(const fs::path& root, std::vector<ContentProblem>& problems) {
  std::vector<fs::path> files;
  std::error_code error;
  fs::recursive_directory_iterator it(root, error), end;
  for (; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->path().extension() == ".json" && !it->is_directory(ignored)) files.push_back(it->path());
  }
  if (error) problems.push_back({(it == end ? root : it->path()).string(), "", "cannot be listed: " + error.message()});
  std::sort(files.begin(), files.end());
  return files;
}

// The problems of one file, empty when it is good.
std::vector<ContentProblem> Check(const fs::path& file, const fs::path& root, ResourceStore& store) {
  try {
    ContentFile content = OpenContentFile(file);
    if (content.kind == ContentKind::Scene) {
      ReadScene(content, store);
    } else {
      // Through the store, so that the assets it refers to are checked once.
      store.Load(file.lexically_relative(root).replace_extension().generic_string());
    }
    return {};
  } catch (const ContentError& e) {
    return e.Problems();
  } catch (const std::exception& e) {
    return {{file.string(), "", e.what()}};
  }
}

// Writes each problem once: an asset many files refer to shows its own
// problems once, and each file refused for it says so in one short line.
class Report {
 public:
  explicit Report(std::ostream& out) : _out(out) {}

  void Add(const ContentProblem& problem) {
    if (problem.causes.empty()) {
      Line(problem.Message());
      return;
    }
    std::vector<std::string> files;
    for (const ContentProblem& cause : problem.causes) {
      Add(cause);
      if (std::find(files.begin(), files.end(), cause.file) == files.end()) files.push_back(cause.file);
    }
    Line(fmt::format("{}: refers to {}, refused for the problems shown for it", problem.Place(),
                     fmt::join(files, ", ")));
  }

  std::size_t Lines() const { return _written.size(); }

 private:
  void Line(const std::string& line) {
    if (_written.insert(line).second) fmt::print(_out, "{}\n", line);
  }

  std::ostream& _out;
  std::set<std::string> _written;
};

std::string Counted(std::size_t count, const char* noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

}  // namespace

int ValidateAssets(const fs::path& root, std::ostream& out, const std::vector<ContentCheck>& checks) {
  std::error_code error;
  if (!fs::is_directory(root, error)) {
    fmt::print(out, "{}: no such folder\n", root.string());
    return 1;
  }
  ResourceStore store(root);
  Report report(out);
  std::vector<ContentProblem> listing;
  auto files = ContentFiles(root, listing);
  for (const auto& problem : listing) report.Add(problem);
  int badFiles = listing.empty() ? 0 : 1;
  for (const auto& file : files) {
    auto problems = Check(file, root, store);
    for (const auto& problem : problems) report.Add(problem);
    badFiles += problems.empty() ? 0 : 1;
  }
  std::set<std::string> checkedBad;
  for (const auto& check : checks) {
    for (const auto& problem : check(store)) {
      report.Add(problem);
      checkedBad.insert(problem.file);
    }
  }
  badFiles += static_cast<int>(checkedBad.size());
  if (badFiles == 0) {
    fmt::print(out, "{}: no problems\n", Counted(files.size(), "file") + " checked");
  } else {
    fmt::print(out, "{} checked: {} in {}\n", Counted(files.size(), "file"), Counted(report.Lines(), "problem"),
               Counted(static_cast<std::size_t>(badFiles), "file"));
  }
  return badFiles;
}

}  // namespace engine
