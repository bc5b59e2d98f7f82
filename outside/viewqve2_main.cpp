// VIEWQVE2: the report viewer. Print starts it with "/PDTOPEN" in the program
// folder: it lays out every chapter of the last run (*.PDT) with its
// templates and figures and shows them in a window, from which they are
// printed or saved as PDF. "/PDTOPEN /PDF <file>" writes the whole report as
// PDF without a display. With no chapters it says so and ends with 0; a
// failure ends it with 1.
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "outside/viewer_layout.h"
#include "outside/viewer_painter.h"
#include "outside/viewer_unfinished_run.h"
#include "outside/viewer_window.h"
#include "platform/qt_japanese.h"
#include "platform/runtime_folder.h"
#include "platform/script.h"
#include "platform/settings.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
const char* const kNoChapters = "印刷する帳票はありません。";
const char* const kUsage = "起動の仕方: VIEWQVE2 /PDTOPEN [/PDF ファイル名.pdf]";
const char* const kNoDisplay =
    "計算書を表示する画面がありません。PDF に書くには /PDTOPEN /PDF ファイル名 で起動してください。";

struct Options {
  bool open = false;
  std::optional<std::string> pdf;
};

std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "/PDTOPEN") {
      options.open = true;
    } else if (argument == "/PDF" && i + 1 < argc) {
      options.pdf = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  if (!options.open) return std::nullopt;
  return options;
}

// A window can be shown: an attended session (no scripted answers), a
// display, and no Qt platform that draws nowhere.
bool can_show_window() {
  if (platform::script::is_scripted()) return false;
  const char* platform_name = std::getenv("QT_QPA_PLATFORM");
  if (platform_name != nullptr && (std::string(platform_name) == "offscreen" || std::string(platform_name) == "minimal")) {
    return false;
  }
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

void say(const char* text) { std::printf("VIEWQVE2: %s\n", text); }

int write_report_pdf(int argc, char** argv, const viewer::Report& report, const std::string& path) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  platform::prepare_runtime_folder();
  QGuiApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  if (!viewer::write_pdf(report, QString::fromStdString(path))) {
    std::fprintf(stderr, "VIEWQVE2: %s%s\n", viewer::kPdfNotWritten, path.c_str());
    return kFailed;
  }
  std::printf("VIEWQVE2: %s%s (%zu ページ)\n", viewer::kPdfWritten, path.c_str(), report.pages.size());
  if (report.unfinished_run)
    say(viewer::qt_text(viewer::unfinished_run_notice(*report.unfinished_run)).toUtf8().constData());
  return kOk;
}

int show_report(int argc, char** argv, viewer::Report report) {
  platform::prepare_runtime_folder();
  QApplication application(argc, argv);
  platform::qt::speak_japanese(application);
  if (report.chapters.empty()) {
    QMessageBox::information(nullptr, QStringLiteral("VIEWQVE2"), QString::fromUtf8(kNoChapters));
    return kOk;
  }
  const char* home = std::getenv("HOME");
  const platform::FileSettings settings(platform::FileSettings::default_file(platform::kMainProgramSettings));
  const std::filesystem::path newest_project =
      settings.get(platform::kRecentFilesSection, platform::recent_file_entry(1));
  const auto pdf_file = viewer::pdf_proposal(report, newest_project, home != nullptr ? home : ".");
  viewer::ViewerWindow window(std::move(report), pdf_file);
  window.show();
  return application.exec() == 0 ? kOk : kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse_options(argc, argv);
  if (!options) {
    std::fprintf(stderr, "VIEWQVE2: %s\n", kUsage);
    return kFailed;
  }
  viewer::Report report = viewer::lay_out_folder(".");
  const bool window = !options->pdf && can_show_window();
  if (report.chapters.empty() && !window) {
    say(kNoChapters);
    return kOk;
  }
  if (options->pdf) return write_report_pdf(argc, argv, report, *options->pdf);
  if (!window) {
    std::fprintf(stderr, "VIEWQVE2: %s\n", kNoDisplay);
    return kFailed;
  }
  return show_report(argc, argv, std::move(report));
}
