#pragma once
// The check of our print templates against the chapters that place them, run
// over the chapters of whole runs (the sample projects).
//
// For every placement of an authored template (and every table header that
// names one): each field the chapter writes has a slot; each value fits the
// room of its slot, and a number that fills it does not run into a unit or an
// equals sign after it; no filled line is wider than the page's kColumns. After
// all runs: each field a template names is written by at least one placement,
// or the template says when it is ("#WHEN NN ...").
// Beside the faults it keeps what is not authored yet: the placements laid
// out generically (templates we do not ship) and the figures that cannot be
// shown, so that the chapters still to be done can be listed.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outside/viewer_layout.h"

namespace viewer {

class TemplateCheck {
public:
  // The chapters of one run, read with the templates and figures of
  // `folder`. `run` names the run in the messages.
  void add_run(const std::string& run, const std::vector<Chapter>& chapters, const std::filesystem::path& folder);

  // Every fault, one UTF-8 line each naming the template and field; empty
  // when every placement fits.
  std::vector<std::string> faults() const;

  // The placements laid out generically and the figures that could not be
  // shown, grouped by name, in UTF-8.
  std::string unfinished() const;
  int generic_placements() const;
  int missing_figures() const;

private:
  // Where a template or a figure is placed: counts and chapter names.
  struct Uses {
    int count = 0;
    std::set<std::string> chapters;
    std::set<int> fields;
  };

  void check_placement(const std::string& where, const Element& placement, const PrintTemplate& layout);
  void note_figure(const std::string& where, const std::string& name, const std::filesystem::path& folder);

  void fault(const std::string& key, const std::string& message);

  std::map<std::string, std::string> faults_;        // the first of each kind, by template and field
  std::map<std::string, PrintTemplate> authored_;   // by name as placed (CP932, upper case)
  std::map<std::string, std::set<int>> written_;    // fields written per authored template
  std::map<std::string, Uses> generic_;
  std::map<std::string, Uses> missing_figures_;
};

}  // namespace viewer
