// The report as a person sees it: PDF pages written by VIEWQVE2 and read back
// with poppler-utils (pdftotext, pdftoppm), and pages painted in memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "outside/viewer_layout.h"
#include "outside/viewer_painter.h"
#include "outside/viewer_pdf_text.h"
#include "outside/viewer_unfinished_run.h"
#include "platform/text.h"
#include "tests/support/test_paths.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::u32string u32(const std::string& utf8) { return QString::fromStdString(utf8).toStdU32String(); }

// Text as pdftotext gives it, runs of blanks made one, one UTF-32 string per
// line.
std::vector<std::u32string> squeezed_lines(const std::string& utf8) {
  std::vector<std::u32string> lines;
  std::istringstream stream(utf8);
  std::string line;
  while (std::getline(stream, line)) {
    std::u32string squeezed;
    for (char32_t c : u32(line)) {
      if (c != U' ' || squeezed.empty() || squeezed.back() != U' ') squeezed += c;
    }
    lines.push_back(squeezed);
  }
  return lines;
}

// A word of a PDF page and where it stands, in points.
struct Word {
  std::u32string text;
  double left = 0;
  double right = 0;
  double top = 0;
};

double attribute(const std::string& line, const std::string& name) {
  const auto start = line.find(name + "=\"");
  return start == std::string::npos ? -1 : std::stod(line.substr(start + name.size() + 2));
}

std::vector<Word> parse_words(const std::string& bbox_html) {
  std::vector<Word> words;
  std::istringstream stream(bbox_html);
  std::string line;
  while (std::getline(stream, line)) {
    const auto open = line.find("<word ");
    if (open == std::string::npos) continue;
    const auto text = line.find('>', open) + 1;
    words.push_back({u32(line.substr(text, line.find("</word>") - text)), attribute(line, "xMin"),
                     attribute(line, "xMax"), attribute(line, "yMin")});
  }
  return words;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Writes a file of the system's text from UTF-8 literals.
void write_cp932(const fs::path& path, const Lines& utf8_lines) {
  Lines lines;
  for (const auto& line : utf8_lines) lines.push_back(platform::utf8_to_cp932(line));
  ASSERT_TRUE(platform::write_lines(path, lines, platform::LineEnd::CrLf));
}

// A figure that uses every record kind, the line styles and pens, rotated
// text, scripts and a legend.
const Lines kFigure = {
    "DOATU_Z0.PZK  土圧・残留水圧図[常  時]", "46 30", "Q    0    0 3900 2700 0 3", "L    0  300 3900  300 0 3",
    "K  100  225  150  150 0 3", "土圧・残留水圧図[常  時]", "L  400  600  400 2500 0 3", "L  400  800 3400  800 0 2",
    "L  400 1100 3400 1100 1 2", "L  400 1400 3400 1400 2 2", "L  400 1700 3400 1700 3 1",
    "P 1800 2500 2100 2500 1950 2200 1", "Y 2400 2400 3400 2000 30 20 2", "Y 2400 2550 3400 2550 30 20 1",
    "K 3600 2500  100  100   90 2", "p\\Da = 12.3 kN/m\\U2", "#   ﾓｰﾒﾝﾄ Ｍ", "L  400 2400 1500 1900 0 3"};

class ViewerPainterTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "viewer_painter_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
  }

  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmv_viewer_painter_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The chapters of a small run: the check list with its generated template,
  // a result table of a template that is not authored, a figure chapter and
  // a chapter with a damaged figure.
  void write_run() {
    const std::string header = "   7   4   2  10  15   3        SAMPLE";
    write_cp932(folder_ / "VERILIST.PDT",
                {"入力データチェックリスト", header, "$N0 入力データチェックリスト", "$0  VERLST0.PFM"});
    write_cp932(folder_ / "VERLST0.PFM", {"VERLST0.PFM", "3", "【設計条件】", "",
                                          " ◎ 上載荷重 (kN/m$U2$Z)                       10.000"});
    write_cp932(folder_ / "RQDX0000.PDT",
                {"計算結果", header, "$N0 計算結果", "$0  GENERIC.PFM", "99  SP-III", "00     123.456", "01  OK ",
                 "$0  GENERIC.PFM", "99  SP-IV", "00         7.5", "01  OUT"});
    write_cp932(folder_ / "RQDX1001.PDT", {"[常  時]土圧及び残留水圧", header, "$M0 土圧", "$1                  DOATU_Z0.PZK"});
    write_cp932(folder_ / "DOATU_Z0.PZK", kFigure);
    write_cp932(folder_ / "RQDX3000.PDT", {"矢板の決定", header, "$M1 矢板の決定", "$0                  BROKEN.PZK"});
    write_cp932(folder_ / "BROKEN.PZK", {"BROKEN.PZK  壊れた図"});
  }

  // Runs VIEWQVE2 in the folder, after `environment` (assignments for env);
  // its exit code.
  int run_viewer(const std::string& arguments, const std::string& environment = "") {
    const std::string viewer = (test_support::program_folder() / "VIEWQVE2").string();
    const std::string command = "cd '" + folder_.string() + "' && env " + environment + " '" + viewer + "' " +
                                arguments + " > viewer.out 2> viewer.err";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The output of a poppler tool for one page of a PDF.
  std::string poppler(const std::string& tool, const fs::path& pdf, int page) {
    const fs::path out = folder_ / "poppler.out";
    const std::string command = tool + " -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                pdf.string() + "' '" + out.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return read_file(out);
  }

  std::vector<std::u32string> page_text(const fs::path& pdf, int page) {
    return squeezed_lines(poppler("pdftotext -layout", pdf, page));
  }

  // The output of a poppler tool for a whole PDF.
  std::string read_file_of_tool(const std::string& tool, const fs::path& pdf) {
    const fs::path out = folder_ / "tool.out";
    const std::string command = tool + " '" + pdf.string() + "' '" + out.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return read_file(out);
  }

  std::vector<Word> page_words(const fs::path& pdf, int page) { return parse_words(poppler("pdftotext -bbox", pdf, page)); }

  int page_count(const fs::path& pdf) {
    const std::string command = "pdfinfo '" + pdf.string() + "' > '" + (folder_ / "info.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string info = read_file(folder_ / "info.txt");
    const auto pages = info.find("Pages:");
    return pages == std::string::npos ? 0 : std::stoi(info.substr(pages + 6));
  }

  fs::path folder_;
};

bool contains(const std::vector<std::u32string>& lines, const std::string& utf8) {
  const auto wanted = squeezed_lines(utf8).front();
  for (const auto& line : lines) {
    if (line.find(wanted) != std::u32string::npos) return true;
  }
  return false;
}

// The line that holds `utf8` and the column where it begins.
std::pair<int, std::size_t> find_text(const std::vector<std::u32string>& lines, const std::string& utf8) {
  const auto wanted = squeezed_lines(utf8).front();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto column = lines[i].find(wanted);
    if (column != std::u32string::npos) return {static_cast<int>(i), column};
  }
  return {-1, 0};
}

// The last chapter goes on with the subject of the one before it ("$M1"):
// it follows on that chapter's page under its own title.
TEST_F(ViewerPainterTest, WritesEveryChapterInOrderWithItsHeaderIntoThePdf) {
  write_run();
  ASSERT_EQ(run_viewer("/PDTOPEN /PDF report.pdf"), 0) << read_file(folder_ / "viewer.err");
  const fs::path pdf = folder_ / "report.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_THAT(read_file(folder_ / "viewer.out"), ::testing::HasSubstr("PDF を保存しました: report.pdf (3 ページ)"));
  ASSERT_EQ(page_count(pdf), 3);

  const Lines titles = {"入力データチェックリスト", "計算結果", "[常  時]土圧及び残留水圧"};
  for (int page = 1; page <= 3; ++page) {
    const auto text = page_text(pdf, page);
    ASSERT_FALSE(text.empty());
    const std::string& title = titles[static_cast<std::size_t>(page - 1)];
    EXPECT_EQ(find_text(text, title).first, 0) << "page " << page << " header: " << title;
    EXPECT_TRUE(contains({text[0]}, "SAMPLE")) << page;
    EXPECT_TRUE(contains({text[0]}, "2007/04/02 10:15:03")) << page;
    EXPECT_TRUE(contains(text, std::to_string(page) + " / 3")) << page;
  }
  EXPECT_TRUE(contains(page_text(pdf, 1), "上載荷重 (kN/m2)"));  // markup is set, not shown
  const auto last = page_text(pdf, 3);
  const auto [title_line, title_column] = find_text(last, "矢板の決定");
  EXPECT_GT(title_line, find_text(last, "土圧・残留水圧図").first) << "the title stands below the chapter before";
  EXPECT_EQ(title_column, 0u);
  EXPECT_GT(find_text(last, "図 BROKEN.PZK を表示できません").first, title_line);
}

// Ideographs that Noto CJK draws with the glyph of a Kangxi radical come out
// of the PDF as themselves, so that a search for 土圧 or 入力 finds them.
TEST_F(ViewerPainterTest, TheTextLayerCarriesTheIdeographsNotTheRadicals) {
  const std::string text = "入力 土圧 高さ 水位 一二人大小山 日月木火金 長門 雨風 首香 馬骨 鬼魚鳥 龍 黒 走 里 言 角";
  write_cp932(folder_ / "RQDX1001.PDT", {"[常  時]土圧及び残留水圧", "   7   4   2  10  15   3        SAMPLE",
                                         "$M0 " + text});
  ASSERT_EQ(run_viewer("/PDTOPEN /PDF report.pdf"), 0) << read_file(folder_ / "viewer.err");
  const auto lines = page_text(folder_ / "report.pdf", 1);
  EXPECT_TRUE(contains(lines, "[常 時]土圧及び残留水圧"));
  EXPECT_TRUE(contains(lines, text));
  for (const auto& line : lines) {
    for (char32_t c : line) EXPECT_FALSE(c >= 0x2E80 && c <= 0x2FDF) << std::hex << static_cast<unsigned>(c);
  }
}

// Every character of code page 932, the report's text, comes out of the PDF
// as itself: a search finds 控え矢板・直杭 and kN・m, and no character reads
// as another that the font draws with the same glyph (a radical, the
// hyphenation point, the wave dash).
TEST_F(ViewerPainterTest, EveryCharacterOfTheReportReadsBackAsItself) {
  std::u32string characters;
  const auto add = [&](const std::string& cp932) {
    const std::u32string character = u32(platform::cp932_to_utf8(cp932));
    if (character.size() == 1 && character != U"?" && character != U"\u3000" &&
        characters.find(character) == std::u32string::npos) {
      characters += character;
    }
  };
  // Printable ASCII but the blank and the markup's "$", half-width katakana,
  // then every double-byte character but the ideographic space (a blank to
  // pdftotext) and the user-defined ones (no font draws them).
  for (int byte = 0x21; byte <= 0xDF; ++byte) {
    if ((byte < 0x7F && byte != '$') || byte >= 0xA1) add(std::string(1, static_cast<char>(byte)));
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    constexpr int kFirstUserDefined = 0xF0, kLastUserDefined = 0xF9;
    if (!platform::is_cp932_lead_byte(static_cast<unsigned char>(lead)) ||
        (lead >= kFirstUserDefined && lead <= kLastUserDefined)) {
      continue;
    }
    for (int trail = 0x40; trail <= 0xFC; ++trail) add({static_cast<char>(lead), static_cast<char>(trail)});
  }
  ASSERT_GT(characters.size(), 7000u);
  // Lines of 40 characters of a template shown as it stands, so that no line
  // is cut.
  constexpr std::size_t kPerLine = 40;
  Lines lines = {"CHARS.PFM", std::to_string((characters.size() + kPerLine - 1) / kPerLine)};
  for (std::size_t at = 0; at < characters.size(); at += kPerLine) {
    lines.push_back(QString::fromStdU32String(characters.substr(at, kPerLine)).toStdString());
  }
  write_cp932(folder_ / "CHARS.PFM", lines);
  write_cp932(folder_ / "RQDX1001.PDT",
              {"[常  時]土圧及び残留水圧", "   7   4   2  10  15   3        SAMPLE", "$0  CHARS.PFM"});
  ASSERT_EQ(run_viewer("/PDTOPEN /PDF report.pdf"), 0) << read_file(folder_ / "viewer.err");
  std::u32string text;
  for (char32_t c : u32(read_file_of_tool("pdftotext", folder_ / "report.pdf"))) {
    if (c != U' ' && c != U'\n' && c != U'\f') text += c;
  }
  for (std::size_t at = 0; at < characters.size(); at += kPerLine) {
    const std::u32string line = characters.substr(at, kPerLine);
    EXPECT_NE(text.find(line), std::u32string::npos) << QString::fromStdU32String(line).toStdString();
  }
}

// The character map is mended in place: every code that names a glyph by
// another character than the report's, in each form the map has, and nothing
// else; the stream keeps its length.
TEST(ViewerPdfText, NamesTheReportsCharacterWhereTheMapNamesItsGlyphOtherwise) {
  const std::string map =
      "/CIDInit /ProcSet findresource begin\n"
      "4 beginbfchar\n<0003> <2f0a>\n<0004> <0041>\n<0005> <2F1F>\n<0016> <2027>\nendbfchar\n"
      "4 beginbfrange\n<0006> <0006> <2fbc>\n<0007> <0009> [<2f54> <6c34> <2f2f>]\n"
      "<000a> <0014> <2f00>\n<0015> <001e> <0030>\nendbfrange\n"
      "endcmap\n";
  const std::string mended_map =
      "/CIDInit /ProcSet findresource begin\n"
      "4 beginbfchar\n<0003> <5165>\n<0004> <0041>\n<0005> <571F>\n<0016> <30FB>\nendbfchar\n"
      "4 beginbfrange\n<0006> <0006> <9AD8>\n<0007> <0009> [<6C34> <6c34> <5DE5>]\n"
      "<000a> <0014> <2f00>\n<0015> <001e> <0030>\nendbfrange\n"
      "endcmap\n";
  const auto pdf = [&](const std::string& cmap) {
    return "%PDF-1.4\n5 0 obj\n<< /Type /Font /ToUnicode 7 0 R >>\nendobj\n"
           "7 0 obj\n<< /Length " + std::to_string(cmap.size()) + " >>\nstream\n" + cmap +
           "endstream\nendobj\n8 0 obj\n<< /Length 30 >>\nstream\n<0001> <2f0a> is no map of a font\n"
           "endstream\nendobj\n";
  };
  const viewer::GlyphNames names = {{0x2027, 0x30FB}, {0x2F00, 0x4E00}, {0x2F0A, 0x5165}, {0x2F1F, 0x571F},
                                    {0x2F2F, 0x5DE5}, {0x2F54, 0x6C34}, {0x2FBC, 0x9AD8}};
  EXPECT_EQ(viewer::with_report_characters(pdf(map), names), pdf(mended_map));
  // A damaged file is left as it is.
  for (const std::string& damaged : {std::string("/ToUnicode 9 0 R"), std::string("/ToUnicode x"),
                                     std::string("/ToUnicode 7 0 R\n7 0 obj\n<< /Length 99999 >>\nstream\n<2f0a>")}) {
    EXPECT_EQ(viewer::with_report_characters(damaged, names), damaged);
  }
}

// The report's font draws these characters of code page 932 with the glyph
// of a lower code point: ideographs with the Kangxi radicals and the
// supplement's 長, the middle dot with the hyphenation point.
TEST_F(ViewerPainterTest, KnowsWhichGlyphsAreNamedByAnotherCharacter) {
  const auto names = viewer::report_characters_by_glyph_name(QFont(QStringLiteral("Noto Sans Mono CJK JP")));
  for (const auto& [name, character] : {std::pair<char16_t, char16_t>{0x2F0A, 0x5165},
                                        {0x2F12, 0x529B},
                                        {0x2F1F, 0x571F},
                                        {0x2FBC, 0x9AD8},
                                        {0x2ED1, 0x9577},
                                        {0x2027, 0x30FB}}) {
    const auto found = names.find(name);
    ASSERT_NE(found, names.end()) << std::hex << static_cast<unsigned>(name);
    EXPECT_EQ(found->second, character) << std::hex << static_cast<unsigned>(name);
  }
}

TEST_F(ViewerPainterTest, ValuesOfAGenericTableStandInTheirColumns) {
  write_run();
  ASSERT_EQ(run_viewer("/PDTOPEN /PDF report.pdf"), 0);
  const auto words = page_words(folder_ / "report.pdf", 2);
  const auto word = [&](const std::string& text) {
    for (const auto& w : words) {
      if (w.text == u32(text)) return w;
    }
    ADD_FAILURE() << "no word " << text;
    return Word{};
  };
  constexpr double kSame = 0.01;  // points
  // One row below the other; names and verdicts begin in one column, the
  // numbers end in one.
  EXPECT_GT(word("SP-IV").top, word("SP-III").top);
  EXPECT_NEAR(word("SP-IV").left, word("SP-III").left, kSame);
  EXPECT_NEAR(word("7.5").right, word("123.456").right, kSame);
  EXPECT_NEAR(word("OUT").left, word("OK").left, kSame);
  EXPECT_GT(word("OK").left, word("123.456").right);
  EXPECT_NEAR(word("7.5").top, word("SP-IV").top, kSame);
}

TEST_F(ViewerPainterTest, FigurePageLooksLikeItsReferenceImage) {
  write_run();
  ASSERT_EQ(run_viewer("/PDTOPEN /PDF report.pdf"), 0);
  // pdftoppm -f 3 -l 3 -r 24 -gray: the reference was made the same way,
  // looked at, and kept.
  const std::string command = "pdftoppm -f 3 -l 3 -r 24 -gray -png '" + (folder_ / "report.pdf").string() + "' '" +
                              (folder_ / "figure").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  QImage page;
  for (const auto& entry : fs::directory_iterator(folder_)) {
    if (entry.path().filename().string().rfind("figure", 0) == 0) page.load(QString::fromStdString(entry.path().string()));
  }
  const QImage reference(QString::fromStdString((test_support::source_folder() / "outside/testdata/viewer_figure_page.png").string()));
  ASSERT_FALSE(reference.isNull());
  ASSERT_EQ(page.size(), reference.size());
  // Compared in blocks of 6 x 6 pixels: a serif font in place of ours changes
  // 3 blocks, two lines left out of the figure 40.
  constexpr int kBlock = 6;
  constexpr int kTolerance = 20;  // mean grey level difference of a block
  constexpr int kMostDifferingBlocks = 10;
  int differing_blocks = 0;
  for (int by = 0; by + kBlock <= page.height(); by += kBlock) {
    for (int bx = 0; bx + kBlock <= page.width(); bx += kBlock) {
      int sum_page = 0;
      int sum_reference = 0;
      for (int y = by; y < by + kBlock; ++y) {
        for (int x = bx; x < bx + kBlock; ++x) {
          sum_page += qGray(page.pixel(x, y));
          sum_reference += qGray(reference.pixel(x, y));
        }
      }
      if (std::abs(sum_page - sum_reference) > kTolerance * kBlock * kBlock) ++differing_blocks;
    }
  }
  EXPECT_LE(differing_blocks, kMostDifferingBlocks);
}

// The chapters of a run that stopped: every page says where it stopped and
// that its results are not valid, under the header, and so does the viewer
// when it has written the PDF. A completed run's pages say nothing of it.
TEST_F(ViewerPainterTest, EveryPageOfAStoppedRunSaysWhereItStopped) {
  write_run();
  const std::string notice = "※ 計算は (5/9) 根入れ長の計算 (NEIRE) で中止しました。結果は有効ではありません。";
  struct Case {
    std::optional<formats::UnfinishedRun> mark;
    bool noticed;
  };
  const Case cases[] = {{formats::UnfinishedRun{5, 9, platform::utf8_to_cp932("根入れ長の計算 (NEIRE)")}, true},
                        {std::nullopt, false}};
  const std::string body[] = {"上載荷重", "SP-III", "土圧・残留水圧図"};  // the first lines of the pages' bodies
  for (const Case& c : cases) {
    ASSERT_TRUE(formats::remove_unfinished_run(folder_));
    if (c.mark) {
      ASSERT_TRUE(formats::write_unfinished_run(folder_, *c.mark));
    }
    ASSERT_EQ(run_viewer("/PDTOPEN /PDF report.pdf"), 0) << read_file(folder_ / "viewer.err");
    EXPECT_EQ(read_file(folder_ / "viewer.out").find(notice) != std::string::npos, c.noticed);
    ASSERT_EQ(page_count(folder_ / "report.pdf"), 3);
    for (int page = 1; page <= 3; ++page) {
      const auto text = page_text(folder_ / "report.pdf", page);
      const auto [line, column] = find_text(text, notice);
      EXPECT_EQ(line >= 0, c.noticed) << "page " << page;
      if (c.noticed) {
        EXPECT_GT(line, 0) << "page " << page << ": under the header's title";
        EXPECT_LT(line, find_text(text, body[page - 1]).first) << "page " << page << ": above the body";
      }
    }
  }
}

// A mark that does not say which step still says that the run stopped.
TEST(ViewerUnfinishedRun, SaysThatTheRunStoppedAlsoWithoutTheStep) {
  struct Case {
    formats::UnfinishedRun mark;
    const char* notice;
  };
  const Case cases[] = {
      {{7, 9, platform::utf8_to_cp932("タイ材、控え工の検討 (HIKAE)")},
       "※ 計算は (7/9) タイ材、控え工の検討 (HIKAE) で中止しました。結果は有効ではありません。"},
      {{0, 9, "EPRESS"}, "※ 計算は途中で中止しました。結果は有効ではありません。"},
      {{3, 0, ""}, "※ 計算は途中で中止しました。結果は有効ではありません。"},
  };
  for (const Case& c : cases) {
    const std::string notice = viewer::unfinished_run_notice(c.mark);
    EXPECT_EQ(platform::cp932_to_utf8(notice), c.notice);
    EXPECT_LE(notice.size(), static_cast<std::size_t>(viewer::kColumns)) << "fits a page's line";
  }
}

TEST_F(ViewerPainterTest, WithoutChaptersItSaysSoAndEndsNormally) {
  ASSERT_EQ(run_viewer("/PDTOPEN /PDF report.pdf"), 0);
  EXPECT_THAT(read_file(folder_ / "viewer.out"), ::testing::HasSubstr("印刷する帳票はありません。"));
  EXPECT_FALSE(fs::exists(folder_ / "report.pdf"));
  EXPECT_EQ(run_viewer("/PDTOPEN"), 0);
}

TEST_F(ViewerPainterTest, RefusesWhatItCannotDoAndSaysWhyInJapanese) {
  write_run();
  struct Refusal {
    const char* why;
    const char* arguments;
    const char* environment;
    const char* said;
  };
  const Refusal refusals[] = {
      {"not started by Print", "", "", "VIEWQVE2: 起動の仕方: VIEWQVE2 /PDTOPEN [/PDF ファイル名.pdf]\n"},
      {"no file named", "/PDTOPEN /PDF", "", "VIEWQVE2: 起動の仕方: VIEWQVE2 /PDTOPEN [/PDF ファイル名.pdf]\n"},
      {"no display to show the window on", "/PDTOPEN", "",
       "VIEWQVE2: 計算書を表示する画面がありません。PDF に書くには /PDTOPEN /PDF ファイル名 で起動してください。\n"},
      // An unattended session never gets a window that nobody would close.
      {"unattended", "/PDTOPEN", "-u QT_QPA_PLATFORM DISPLAY=:99 PMV_SCRIPT=/dev/null",
       "VIEWQVE2: 計算書を表示する画面がありません。PDF に書くには /PDTOPEN /PDF ファイル名 で起動してください。\n"},
      {"a folder that is not there", "/PDTOPEN /PDF no/such/dir/x.pdf", "",
       "VIEWQVE2: PDF を書けませんでした: no/such/dir/x.pdf\n"},
  };
  for (const Refusal& refusal : refusals) {
    EXPECT_EQ(run_viewer(refusal.arguments, refusal.environment), 1) << refusal.why;
    EXPECT_EQ(read_file(folder_ / "viewer.err"), refusal.said) << refusal.why;
    EXPECT_EQ(read_file(folder_ / "viewer.out"), "") << refusal.why;
  }
}

// Fraction of strongly red pixels of a painted page.
int red_pixels(const QImage& image) {
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ++red;
    }
  }
  return red;
}

TEST_F(ViewerPainterTest, AFailedJudgementStandsOut) {
  write_cp932(folder_ / "ROW.PFM", {viewer::kLayoutSignature, "  {20}{21}"});
  const auto page_with = [&](const std::string& relation, const std::string& verdict) {
    const auto chapter = viewer::parse_chapter(
        {"t", "", "$0  ROW.PFM", platform::utf8_to_cp932("20  " + relation), "21  " + verdict}, "RQDX0001.PDT");
    return viewer::render_page(viewer::lay_out({chapter}, folder_), 0, 600);
  };
  EXPECT_EQ(red_pixels(page_with(" ≦ ", "OK ")), 0);
  EXPECT_GT(red_pixels(page_with(" ＞ ", "OUT")), 10);
  EXPECT_GT(red_pixels(page_with(" ＞ ", platform::utf8_to_cp932("ＯＵＴ"))), 10);
}

// Figures and chapters damaged in every way are painted without a crash.
TEST_F(ViewerPainterTest, PaintsDamagedFiguresAndChapters) {
  write_run();
  std::mt19937 random(7);
  const Lines damage = {"L 0 0 1000000 -1000000 9 -4", "K 0 0 1000000 1 7200 2", "K 5 5 1 1000000 -90 0",
                        "P 0 0 0 0 0 0 1", "Y 0 0 0 0 -30 1000000 5", "Q 1 1 1 1 0 3", "46 999999999",
                        "K 0 0 60 60 0 2", "#", "$U\\U\\D", "L 1 2 3 4 0"};
  for (int round = 0; round < 60; ++round) {
    Lines figure = kFigure;
    for (int step = 0; step < 3; ++step) {
      figure[random() % figure.size()] = damage[random() % damage.size()];
    }
    if (round % 5 == 0) figure.resize(random() % figure.size());
    write_cp932(folder_ / "DOATU_Z0.PZK", figure);
    const auto report = viewer::lay_out_folder(folder_);
    for (int page = 0; page < static_cast<int>(report.pages.size()); ++page) {
      EXPECT_FALSE(viewer::render_page(report, page, 200).isNull());
    }
  }
}

}  // namespace
