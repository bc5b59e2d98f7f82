// quaywall-edges: the edge sweep. For each sample project (and the first
// sample in river mode) and each field of a quantity with a domain that the
// sample shows enabled, and each number column with a domain of a grid that
// the sample fills (in the first row that takes input there), types the lowest and the highest value
// the domain allows, saves the project and runs it through the whole chain
// (quaywall-run, in a program folder of its own, several at a time). Each
// run must complete or stop with a message a design can have: never a
// program refusing a line of a file another program wrote, and never Run
// refusing the value typed. A value just outside each end must be refused as
// it is typed, the field keeping its text. Prints each field's edges with
// their findings and a count; ends 0 when nothing was found.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/ui/field_format.h"
#include "app/ui/format.h"
#include "app/ui/grid.h"
#include "app/ui/main_window.h"
#include "formats/value_domains.h"
#include "platform/text.h"
#include "tools/design_runs/run_folder.h"
#include "tools/run_checks/run_end.h"
#include "tools/run_checks/run_output.h"
#include "tools/field_edges.h"
#include "tools/headless_session.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "使い方: quaywall-edges [--samples NAME,...] [--fields FIELD,...] [--jobs J] [--program-folder DIR] [--keep DIR]\n";

// The first sample switched to river mode, under this name.
constexpr const char* kRiverSample = "SAMPLE_RIVER";
constexpr const char* kRiverFrom = "SAMPLE";

std::vector<std::string> split_list(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

struct Call {
  std::vector<std::string> samples;  // empty: every sample and the river one
  std::set<std::string> fields;      // empty: every field
  sweep::RunOptions run = sweep::default_run_options();
};

std::optional<Call> read_call(int argc, char** argv) {
  Call call;
  const auto own = [&call](const std::string& option, const std::string& value) {
    if (option == "--samples") {
      call.samples = split_list(value);
    } else if (option == "--fields") {
      for (const std::string& field : split_list(value)) call.fields.insert(field);
    } else {
      return false;
    }
    return true;
  };
  if (!sweep::read_command_line(argc, argv, call.run, own)) return std::nullopt;
  return call;
}

std::string utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932); }

// Where an edge is typed: a field, or a cell of a grid.
struct EdgeTarget {
  std::string group;
  int index = 0;
  const formats::ValueDomain* domain = nullptr;
  int row = -1;  // of a grid cell; -1 for a field
  int col = -1;

  bool cell() const { return row >= 0; }
  // "txt_gm1(3)" for a field, "qveflg_gm15(-1)[1][5]" for a cell (row 1,
  // column 5).
  std::string name() const {
    std::string text = group + "(" + std::to_string(index) + ")";
    if (cell()) text += "[" + std::to_string(row) + "][" + std::to_string(col) + "]";
    return text;
  }
};

EdgeTarget field_target(const ui::DomainField& field) { return {field.group, field.index, &field.domain}; }

// The page of the main window a control sits on and its sub-tab (-1 for a
// page without sub-tabs).
struct Where {
  int page = -1;
  int tab = -1;
};

Where where_is(const ui::Control& control) {
  const ui::Control* c = &control;
  while (c->parent() != nullptr && c->parent()->name() != "tab_gm") c = c->parent();
  if (c->parent() == nullptr) return {};
  return {c->parent()->index(), c->tab_slot()};
}

// One edge value typed into one field of one sample, saved as a project of
// its own and run.
struct EdgeRun {
  std::string sample;
  std::string field;
  std::string caption;  // UTF-8
  std::string text;
  fs::path folder{};
  double given_seismic_angle = 0.0;
  std::vector<std::string> findings{};  // UTF-8
  sweep::DriverRun outcome{};
};

// The headless main window over a copy of the program folder, in which the
// samples are opened, their fields typed and the projects saved.
class Typist {
public:
  explicit Typist(const fs::path& program) : session_(program) {
    session_.desktop.on_box = [this](const ui::MessageBox& box) { boxes_.push_back(utf8(box.text)); };
  }

  bool start() { return session_.start(); }

  // Opens `project` and shows the page and sub-tab where the target sits.
  bool open_at(const fs::path& project, const EdgeTarget& target) {
    if (!session_.open(project)) return false;
    ui::Control* control = session_.form().find(target.group, target.index);
    if (control == nullptr) return false;
    const Where where = where_is(*control);
    if (where.page < 0) return false;
    ui::Form& form = session_.form();
    ui::Control* button = form.find("opt_menu", ui::item_of_page(where.page));
    if (button == nullptr) return false;
    form.user_click(*button);
    if (where.tab >= 0) form.user_select_tab(session_.window().page(where.page), where.tab);
    return true;
  }

  // Types `text` into the field or cell as the user does and leaves it;
  // false when it takes no input where it is shown.
  bool type(const EdgeTarget& target, const std::string& text) {
    boxes_.clear();
    ui::Form& form = session_.form();
    ui::Control* control = form.find(target.group, target.index);
    if (control == nullptr) return false;
    if (target.cell()) {
      ui::GridModel& grid = control->grid();
      if (!grid.input_enabled() || !grid.can_edit(target.row, target.col) || !form.user_focus(*control)) return false;
      grid.user_edit(target.row, target.col, text);  // a refusal is told in a box
    } else if (!form.user_type(*control, text)) {
      return false;
    }
    form.clear_focus();
    return true;
  }

  std::string text_of(const EdgeTarget& target) {
    const ui::Control& control = session_.form().get(target.group, target.index);
    return target.cell() ? control.grid().cell_text(target.row, target.col) : control.text();
  }
  std::string caption_of(const EdgeTarget& target) {
    const ui::Control& control = session_.form().get(target.group, target.index);
    return utf8(target.cell() ? ui::cell_caption(control.grid(), target.row, target.col) : ui::field_caption(control));
  }
  std::optional<int> decimals_of(const EdgeTarget& target) {
    const ui::Form& form = session_.form();
    const auto pattern = target.cell()
                             ? std::optional(form.get(target.group, target.index).grid().col_format(target.col))
                             : ui::field_pattern(form, target.group, target.index);
    return pattern ? ui::pattern_decimals(*pattern) : std::nullopt;
  }

  // For each number column with a domain of every grid the opened project
  // fills, the first row whose cell of the column takes input (a sand
  // layer's cohesion does not).
  std::vector<EdgeTarget> filled_cells() {
    std::vector<EdgeTarget> cells;
    for (ui::Control* control : session_.form().controls()) {
      if (control->kind() != ui::Kind::Grid) continue;
      const ui::GridModel& grid = control->grid();
      for (int col = grid.fixed_cols(); col < grid.cols(); ++col) {
        const formats::ValueDomain* domain = grid.col_domain(col);
        if (domain == nullptr || grid.is_choice_col(col)) continue;
        for (int row = grid.fixed_rows(); row <= std::max(grid.last_data_row(), grid.fixed_rows()); ++row) {
          if (!grid.can_edit(row, col)) continue;
          cells.push_back({control->name(), control->index(), domain, row, col});
          break;
        }
      }
    }
    return cells;
  }
  const std::vector<std::string>& boxes() const { return boxes_; }

  // File > Save As to `file`.
  bool save(const fs::path& file) {
    ui::Form& form = session_.form();
    session_.desktop.files.push_back(file);
    form.user_click(form("file_add"));
    return fs::exists(file);
  }

  // Options > river mode.
  void river_mode() { session_.form().user_click(session_.form().get("mode_menu", 1)); }

  double given_seismic_angle() {
    return session_.commands().project().data.basic_conditions.clay_collapse_angle_seismic[0];
  }

private:
  tools::HeadlessSession session_;
  std::vector<std::string> boxes_;
};

// The samples of the program folder (SAMPLE*.zd2) by name, and the river one.
std::vector<std::string> sample_names(const fs::path& program_folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(program_folder, error)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".zd2" && name.starts_with("SAMPLE")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  names.push_back(kRiverSample);
  return names;
}

// "ファイル(NAME)" where NAME is a file a run writes: a program refusing a
// file of the run.
std::optional<std::string> names_a_run_file(const std::string& line) {
  const std::string mark = "ファイル(";
  for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1)) {
    const std::size_t start = at + mark.size();
    const std::size_t end = line.find(')', start);
    if (end != std::string::npos && sweep::written_by_run(line.substr(start, end - start))) return line;
  }
  return std::nullopt;
}

// The refusal of a number a field cannot show whole.
const std::string kTooWide = "欄に全体を表示できません";

bool too_wide(const std::vector<std::string>& boxes) {
  return !boxes.empty() && boxes.front().find(kTooWide) != std::string::npos;
}

// Run's own refusal of a value outside its field's domain.
const std::string kRunRefusal = "の入力できる範囲(";

std::vector<std::string> run_findings(const EdgeRun& run) {
  std::vector<std::string> findings;
  for (const std::string& finding :
       sweep::check_run_end(run.outcome.exit_code, run.outcome.output, run.given_seismic_angle,
                            sweep::StopReasons::NotJudged)) {
    findings.push_back(utf8(finding));
  }
  const auto reported = [&findings](const std::string& text) {
    return std::any_of(findings.begin(), findings.end(),
                       [&text](const std::string& finding) { return finding.find(text) != std::string::npos; });
  };
  std::istringstream lines(run.outcome.output);
  for (std::string line; std::getline(lines, line);) {
    const std::string text = sweep::line_as_utf8(line);
    if (names_a_run_file(text) && !reported(text)) {
      findings.push_back("計算プログラムが実行中のファイルを拒みました: " + text);
    }
    if (text.find(kRunRefusal) != std::string::npos) findings.push_back("範囲内の値を実行が拒みました: " + text);
  }
  return findings;
}

class EdgeSweep {
public:
  EdgeSweep(const Call& call, fs::path work) : call_(call), work_(std::move(work)) {}

  // Types every edge of every field of every sample; false when the main
  // window could not start.
  bool type_all() {
    const fs::path setup = work_ / "setup";
    if (!sweep::copy_program_folder(call_.run.program_folder, setup)) return false;
    Typist typist(setup);
    if (!typist.start()) return false;
    std::vector<std::string> samples = call_.samples.empty() ? sample_names(call_.run.program_folder) : call_.samples;
    for (const std::string& sample : samples) {
      const fs::path project = sample_project(typist, sample);
      if (project.empty()) {
        typing_findings_.push_back(sample + ": サンプルを開けません");
        continue;
      }
      for (const EdgeTarget& target : targets(typist, project)) {
        if (!call_.fields.empty() && !call_.fields.contains(target.name())) continue;
        type_edges(typist, sample, project, target);
      }
    }
    return true;
  }

  void run_all() {
    std::vector<std::thread> workers;
    for (int j = 0; j < call_.run.jobs; ++j) workers.emplace_back([this] { work(); });
    for (std::thread& worker : workers) worker.join();
  }

  int report() const {
    int with_findings = 0;
    int completed = 0;
    for (const EdgeRun& run : runs_) {
      with_findings += !run.findings.empty();
      completed += run.outcome.exit_code == 0;
    }
    std::printf("\n欄に入らない端 (入力できないため実行しません): %zu\n", too_wide_.size());
    for (const std::string& edge : too_wide_) std::printf("    - %s\n", edge.c_str());
    std::printf("入力時に問題のある端: %zu\n", typing_findings_.size());
    for (const std::string& finding : typing_findings_) std::printf("    × %s\n", finding.c_str());
    std::printf("端の値の実行 %zu 件 (完了 %d、中止 %zu)、問題のある実行: %d\n", runs_.size(), completed,
                runs_.size() - static_cast<std::size_t>(completed), with_findings);
    return with_findings == 0 && typing_findings_.empty() ? 0 : 1;
  }

private:
  const Call& call_;
  fs::path work_;
  std::vector<EdgeRun> runs_;
  std::vector<std::string> typing_findings_;
  std::vector<std::string> too_wide_;
  std::atomic<std::size_t> next_{0};
  std::mutex mutex_;

  // The fields with a domain, then the cells of the grids `project` fills.
  static std::vector<EdgeTarget> targets(Typist& typist, const fs::path& project) {
    std::vector<EdgeTarget> all;
    for (const ui::DomainField& field : ui::domain_fields()) all.push_back(field_target(field));
    if (typist.open_at(project, all.front())) {
      for (const EdgeTarget& cell : typist.filled_cells()) all.push_back(cell);
    }
    return all;
  }

  fs::path sample_project(Typist& typist, const std::string& sample) {
    if (sample != kRiverSample) return call_.run.program_folder / (sample + ".zd2");
    const fs::path river = work_ / (sample + ".zd2");
    if (!typist.open_at(call_.run.program_folder / (std::string(kRiverFrom) + ".zd2"),
                        field_target(ui::domain_fields().front()))) {
      return {};
    }
    typist.river_mode();
    return typist.save(river) ? river : fs::path();
  }

  void type_edges(Typist& typist, const std::string& sample, const fs::path& project, const EdgeTarget& target) {
    const std::string name = target.name();
    for (const bool high : {false, true}) {
      if (!typist.open_at(project, target)) return;
      const tools::EdgeTexts edge = tools::edge_texts(*target.domain, typist.decimals_of(target), high);
      const std::string before = typist.text_of(target);
      if (!typist.type(target, edge.inside)) return;  // not enabled in this sample
      const std::string where = sample + " " + name + " 「" + typist.caption_of(target) + "」";
      // A field that cannot show the end of its domain takes, as the
      // farthest value a design typed on the page reaches, the widest
      // number of nines it shows.
      std::string typed = edge.inside;
      while (too_wide(typist.boxes())) {
        too_wide_.push_back(where + " " + typed);
        typed = tools::one_digit_shorter(typed);
        if (typed.empty() || !typist.open_at(project, target) || !typist.type(target, typed)) break;
      }
      if (typed.empty() || too_wide(typist.boxes())) {
        // nothing of this end fits the field
      } else if (!typist.boxes().empty()) {
        typing_findings_.push_back(where + " " + typed + " が入力で拒まれました: " + typist.boxes().front());
      } else {
        EdgeRun run{sample, name, typist.caption_of(target), typed};
        run.folder = work_ / "runs" / std::to_string(runs_.size());
        fs::create_directories(run.folder);
        if (typist.save(run.folder / "PROJECT.zd2")) {
          run.given_seismic_angle = typist.given_seismic_angle();
          runs_.push_back(std::move(run));
        } else {
          typing_findings_.push_back(where + " " + typed + " を保存できません");
        }
      }
      if (!typist.open_at(project, target) || !typist.type(target, edge.outside)) continue;
      const bool refused = typist.boxes().size() == 1 && typist.text_of(target) == before;
      if (!refused) typing_findings_.push_back(where + " 範囲外の " + edge.outside + " が入力で拒まれませんでした");
    }
  }

  void work() {
    const fs::path run_tool = platform::executable_folder() / "quaywall-run";
    for (std::size_t i = next_++; i < runs_.size(); i = next_++) {
      EdgeRun& run = runs_[i];
      if (!sweep::copy_program_folder(call_.run.program_folder, run.folder / "program")) {
        run.findings.push_back("プログラムフォルダを写せません");
      } else {
        run.outcome = sweep::run_project(run_tool, run.folder / "PROJECT.zd2", run.folder / "program", {},
                                         run.folder / "RUN.txt");
        run.findings = run_findings(run);
      }
      print(run);
      keep_or_remove(run);
    }
  }

  void print(const EdgeRun& run) {
    std::lock_guard lock(mutex_);
    std::printf("%s %s %s 「%s」 = %s (終了コード %d)\n", run.findings.empty() ? "OK" : "NG", run.sample.c_str(),
                run.field.c_str(), run.caption.c_str(), run.text.c_str(), run.outcome.exit_code);
    // The boxes of the run, and the last line it printed, say why it stopped.
    if (run.outcome.exit_code != 0) std::fputs(sweep::stop_lines(run.outcome.output).c_str(), stdout);
    for (const std::string& finding : run.findings) std::printf("    × %s\n", finding.c_str());
    std::fflush(stdout);
  }

  void keep_or_remove(const EdgeRun& run) {
    if (!run.findings.empty()) sweep::keep_run_folder(call_.run.keep, run.folder, run.folder.filename().string());
    std::error_code error;
    fs::remove_all(run.folder, error);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const auto call = read_call(argc, argv);
  if (!call) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  char pattern[] = "/tmp/quaywall-edges-XXXXXX";
  const char* work = ::mkdtemp(pattern);
  if (work == nullptr) {
    std::fprintf(stderr, "作業フォルダを作れません。\n");
    return 2;
  }
  EdgeSweep sweep(*call, work);
  if (!sweep.type_all()) {
    std::fprintf(stderr, "プログラムフォルダ %s で主画面を開始できません。\n", call->run.program_folder.c_str());
    return 2;
  }
  sweep.run_all();
  const int result = sweep.report();
  std::error_code error;
  fs::remove_all(work, error);
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  std::printf("%d 並列、%lld 秒\n", call->run.jobs, static_cast<long long>(seconds));
  return result;
}
