// Page scripts run against the real window, pages and commands over a
// program folder of the shipped data files.
#include "tools/page_script.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/anchorplate/plate_fixture.h"
#include "app/ui/form.h"
#include "app/ui/grid.h"
#include "formats/anchorage_types.h"
#include "tests/support/test_paths.h"
#include "tools/shipped_projects/shipped_projects.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class PageScriptTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_folder_ = fs::current_path();
    root_ = fs::temp_directory_path() / ("headless_tools_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "program");
    for (const auto& entry : fs::directory_iterator(test_support::source_folder() / "data")) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "CMakeLists.txt" && name != "README.md")
        fs::copy_file(entry.path(), root_ / "program" / name);
    }
  }
  void TearDown() override {
    fs::current_path(saved_folder_);
    fs::remove_all(root_);
  }

  // Runs the script's lines in a fresh session; the exit code.
  int run(const std::vector<std::string>& lines) {
    HeadlessSession session(root_ / "program");
    PageScript script(session, root_, out_, errors_);
    if (!session.start()) return -1;
    return script.run(lines);
  }
  std::string out() const { return out_.str(); }

  fs::path saved_folder_;
  fs::path root_;
  std::ostringstream out_;
  std::ostringstream errors_;
};

TEST_F(PageScriptTest, ShowsControlsAndFieldsOfTheOpenedSample) {
  EXPECT_EQ(run({"# the shipped sample", "open program/SAMPLE.zd2", "show txt_gm1(1)", "show opt_gm1(12)",
                 "show cbo_gm3(3)", "field basic_conditions.water_unit_weight", "show tab_gm(0)"}),
            kScriptDone)
      << errors_.str();
  EXPECT_EQ(out(),
            "txt_gm1(1) text=\"10.10\" value=0 enabled=1 visible=1 caption=\"\"\n"
            "opt_gm1(12) text=\"\" value=1 enabled=1 visible=1 caption=\"控え矢板・直杭\"\n"
            "cbo_gm3(3) text=\"小数点以下2桁\" value=0 enabled=1 visible=1 caption=\"\" "
            "items=[\"小数点以下2桁\",\"小数点以下3桁\"] selected=[0]\n"
            "basic_conditions.water_unit_weight=10.1\n"
            "tab_gm(0) text=\"\" value=0 enabled=1 visible=1 caption=\"設計条件\"\n");
}

TEST_F(PageScriptTest, TypedValuesAreReformattedAndCommitted) {
  EXPECT_EQ(run({"open program/SAMPLE.zd2", "type txt_gm1(1) 9.876", "show txt_gm1(1)", "commit",
                 "field basic_conditions.water_unit_weight", "page 5", "click opt_gm14(1)", "show txt_gm14(0)",
                 "type txt_gm14(4) 51.0", "page 0", "field corrosion.front_service_life"}),
            kScriptDone)
      << errors_.str();
  EXPECT_EQ(out(),
            "txt_gm1(1) text=\"9.88\" value=0 enabled=1 visible=1 caption=\"\"\n"
            "basic_conditions.water_unit_weight=9.88\n"
            "txt_gm14(0) text=\"0.90\" value=0 enabled=1 visible=1 caption=\"\"\n"
            "corrosion.front_service_life=51\n")
      << "leaving the box wrote 51.0 as a whole number";
}

TEST_F(PageScriptTest, ADialogStaysOpenForQueriesUntilItsButtonIsClicked) {
  EXPECT_EQ(run({"menu help_ver", "show frmAbout.lblTitle(1)", "click frmAbout.cmdOK", "show frmAbout.cmdOK"}),
            kScriptStopped);
  EXPECT_EQ(out(), "frmAbout.lblTitle(1) text=\"\" value=0 enabled=1 visible=1 caption=\"控え工式矢板岸壁の設計\"\n");
  EXPECT_NE(errors_.str().find("4 行目: 解釈できない行です: show frmAbout.cmdOK"), std::string::npos)
      << "the closed dialog is gone";
}

TEST_F(PageScriptTest, BoxesArePrintedAndAnsweredFromTheQueue) {
  std::ofstream(root_ / "plan.zd2") << "old";
  EXPECT_EQ(run({"save plan.zd2", "type txt_gm1(0) changed", "answer cancel", "new", "field job_title"}), kScriptDone)
      << errors_.str();
  EXPECT_EQ(out().find("box 名前を付けて保存: 既存の plan.zd2 に上書きしますか？\n"), 0U) << out();
  EXPECT_NE(out().find("保存しますか"), std::string::npos) << "New asks about the change";
  EXPECT_NE(out().find("job_title=\"changed"), std::string::npos) << "Cancel kept the project";
}

TEST_F(PageScriptTest, TheAnchorPlateCheckShowsItsResultWindowToQueries) {
  // An anchor-plate design and the loads its last run left.
  app::ProjectData project = app::sample_quay();
  project.basic_conditions.anchorage_type = formats::anchorage_code(formats::kAnchorPlate);
  project.anchor_plate = anchorplate::fixture::plate(anchorplate::kAllowableStresses);
  app::TaiZaiTable ties;
  app::HroksTable wales;
  app::choose_every_tie_and_wale(ties, wales);
  ASSERT_TRUE(app::savefile(root_ / "PLATE.zd2", project, ties, wales));
  const anchorplate::PlateLoads loads = anchorplate::fixture::loads(1, 0);
  const auto checked = anchorplate::check_plate_sections(loads, project.anchor_plate, 0);
  ASSERT_TRUE(std::holds_alternative<anchorplate::PlateChecks>(checked));
  const std::string bar = std::get<anchorplate::PlateChecks>(checked).sigma_checks[0][0]->results().TekKei;

  HeadlessSession session(root_ / "program");
  PageScript script(session, root_, out_, errors_);
  ASSERT_TRUE(session.start());
  ASSERT_EQ(script.run({"open PLATE.zd2"}), kScriptDone) << errors_.str();
  // Opening a project deletes the loads of an earlier run: these are the loads of a run on it.
  std::ofstream(root_ / "program" / "HIKAEBAN.DAT") << anchorplate::fixture::loads_file(loads);
  EXPECT_EQ(script.run({"menu mnuCalHkeBan", "show frmHkBanKekka.lblKekka(0)", "show frmHkBanKekka.lblKekka(1)",
                        "show frmHkBanKekka.lblKekka(12)", "click frmHkBanKekka.cmdOK"}),
            kScriptDone)
      << errors_.str();
  // The pages store this hand-made project as they show it, so committing
  // them changes it and the command asks to save it first.
  EXPECT_EQ(out(),
            "box 保存確認: 検討条件が更新されています。保存しますか？\n"
            "box 断面計算: 前回の計算よりデータが更新されています。\r\n控え版の断面計算は前回の計算のタイ張力で行います。\n"
            "frmHkBanKekka.lblKekka(0) text=\"\" value=0 enabled=1 visible=1 caption=\"" + bar + "\"\n"
            "frmHkBanKekka.lblKekka(1) text=\"\" value=0 enabled=1 visible=1 caption=\"200\"\n"
            "frmHkBanKekka.lblKekka(12) text=\"\" value=0 enabled=1 visible=1 caption=\"─\"\n");
  EXPECT_TRUE(fs::exists(root_ / "program" / "RQDX3031.PDT"));
}

// A project file can hold a value that the pages refuse as it is typed: Run
// names it, with its page and its place, before any program starts or any
// input file is written.
TEST_F(PageScriptTest, RunRefusesAProjectHoldingAValueOutsideItsDomainBeforeAnyProgram) {
  app::ProjectData project = app::sample_quay();
  project.soil_layers.active_layers[1].strength[0] = 95.0;
  app::TaiZaiTable ties;
  app::HroksTable wales;
  app::choose_every_tie_and_wale(ties, wales);
  ASSERT_TRUE(app::savefile(root_ / "PHI95.zd2", project, ties, wales));

  EXPECT_EQ(run({"open PHI95.zd2", "run"}), kScriptDone) << errors_.str();
  EXPECT_EQ(out(),
            "box 計算実行: 計算を実行できません。\r\n「土層」ページ「陸側」の「内部摩擦角(度) 2行目」の値「95.0」は、"
            "内部摩擦角の入力できる範囲(0以上90未満)にありません。\n");
  EXPECT_FALSE(fs::exists(root_ / "program" / "CAL_DAT.DAT"));
  EXPECT_FALSE(fs::exists(root_ / "program" / "CAL_FILE.INF"));
}

// A field keeps the focus while another project is opened: a refused entry
// brings back the value of the project open now, which Save writes, and a
// value a project file holds outside its domain is left for Run to judge when
// the field is left, not taken for a typed one.
TEST_F(PageScriptTest, ARefusedEntryBringsBackTheValueOfTheProjectOpenNow) {
  app::ProjectData project = app::sample_quay();
  project.basic_conditions.surcharge_active[0] = 10000.0;
  app::TaiZaiTable ties;
  app::HroksTable wales;
  app::choose_every_tie_and_wale(ties, wales);
  ASSERT_TRUE(app::savefile(root_ / "HEAVY.zd2", project, ties, wales));

  EXPECT_EQ(run({"open program/SAMPLE.zd2", "type txt_gm1(2) 123", "focus txt_gm1(2)", "answer no",
                 "open program/SAMPLE_PLATE.zd2", "show txt_gm1(2)", "type txt_gm1(2) 10000", "show txt_gm1(2)",
                 "save PLATE.zd2", "open PLATE.zd2", "show txt_gm1(2)", "commit",
                 "field basic_conditions.surcharge_active[0]", "focus txt_gm1(2)", "open HEAVY.zd2", "focus txt_gm1(3)",
                 "show txt_gm1(2)"}),
            kScriptDone)
      << errors_.str();
  const std::string surcharge = "txt_gm1(2) text=\"";
  const std::string plain = "\" value=0 enabled=1 visible=1 caption=\"\"\n";
  EXPECT_EQ(out(), "box 保存確認: 現在開いているデータが保存されていません。保存しますか？\n" + surcharge + "10.00" +
                       plain +
                       "box 入力エラー: 「上載荷重（kN/m2） 常  時 主働側」に入力された「10000」は範囲外です。"
                       "上載荷重の入力できる範囲は0以上9999.99以下です。入力前の値に戻します。\n" +
                       surcharge + "10.00" + plain + surcharge + "10.00" + plain +
                       "basic_conditions.surcharge_active[0]=10\n" + surcharge + "10000.00" + plain);
}

// Run pressed (F5) while a field or a grid cell still holds a refused entry:
// the box refuses it, the field or the cell shows its value again, and Run
// does not start with a value the user never saw taken.
TEST_F(PageScriptTest, RunRightAfterARefusedEntryStopsAtItsRefusalInAFieldAsInACell) {
  const struct {
    const char* what;
    const char* page;
    std::function<void(ui::Form&)> type;
    std::function<std::string(ui::Form&)> shown;
    const char* refusal;
  } cases[] = {
      {"a field", "page 0", [](ui::Form& form) { ASSERT_TRUE(form.user_type(form("txt_gm1", 2), "10000")); },
       [](ui::Form& form) { return form("txt_gm1", 2).text(); },
       "「上載荷重（kN/m2） 常  時 主働側」に入力された「10000」"},
      {"a grid cell", "page 6",
       [](ui::Form& form) {
         ui::Control& grid = form("qveflg_gm15");
         ASSERT_TRUE(form.set_focus(grid));
         ASSERT_TRUE(grid.grid().begin_edit(1, 5));
         ASSERT_TRUE(grid.grid().type_text("95"));
       },
       [](ui::Form& form) { return form("qveflg_gm15").grid().cell_text(1, 5); },
       "「内部摩擦角(度) 1行目」に入力された「95」"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    out_.str("");
    HeadlessSession session(root_ / "program");
    PageScript script(session, root_, out_, errors_);
    ASSERT_TRUE(session.start());
    ASSERT_EQ(script.run({"open program/SAMPLE.zd2", c.page}), kScriptDone) << errors_.str();
    const std::string before = c.shown(session.form());
    c.type(session.form());
    ASSERT_EQ(script.run({"run"}), kScriptDone) << errors_.str();
    EXPECT_EQ(out().find("box 入力エラー: " + std::string(c.refusal)), 0U) << out();
    EXPECT_EQ(out().find("box", 1), std::string::npos) << "no other box: " << out();
    EXPECT_EQ(c.shown(session.form()), before);
    EXPECT_FALSE(fs::exists(root_ / "program" / "CAL_FILE.INF")) << "Run did not start";
  }
}

// While Run has the main window disabled, or a window is shown over it, the
// user can act only on that window: the script is refused line by line, and
// its queries are still answered.
TEST_F(PageScriptTest, NothingActsOnAWindowTheUserCannotReach) {
  const std::vector<std::string> actions = {"page 6",
                                            "subtab 1",
                                            "menu mnuCalHkeBan",
                                            "click opt_gm1(13)",
                                            "focus txt_gm1(0)",
                                            "type txt_gm1(0) changed",
                                            "choose cbo_gm3(3) 1",
                                            "cell qveflg_gm15 1 1 5",
                                            "run",
                                            "commit",
                                            "new",
                                            "open program/SAMPLE.zd2",
                                            "save plan.zd2"};
  std::vector<std::string> lines = actions;
  lines.push_back("show txt_gm1(0)");
  {
    HeadlessSession session(root_ / "program");
    PageScript script(session, root_, out_, errors_);
    ASSERT_TRUE(session.start());
    session.desktop.enable_main_window(false);
    EXPECT_EQ(script.run(lines), kScriptDone) << errors_.str();
    for (std::size_t n = 1; n <= actions.size(); ++n) {
      EXPECT_NE(errors_.str().find(std::to_string(n) + " 行目: この操作はできません"), std::string::npos)
          << actions[n - 1];
    }
    EXPECT_EQ(out().rfind("txt_gm1(0) text=", 0), 0u) << "no box was shown: " << out();
    EXPECT_EQ(out().find("changed"), std::string::npos) << "nothing was typed";
    EXPECT_FALSE(fs::exists(root_ / "plan.zd2"));
  }
  // Over the main window, the About box takes the clicks; the window
  // behind it takes none until it is closed.
  out_.str("");
  errors_.str("");
  EXPECT_EQ(run({"menu help_ver", "type txt_gm1(0) changed", "click frmAbout.cmdOK", "type txt_gm1(0) later",
                 "show txt_gm1(0)"}),
            kScriptDone);
  EXPECT_NE(errors_.str().find("2 行目: この操作はできません"), std::string::npos) << errors_.str();
  EXPECT_EQ(errors_.str().find("4 行目"), std::string::npos) << errors_.str();
  EXPECT_EQ(out().find("txt_gm1(0) text=\"later\""), 0u) << out();
}

TEST_F(PageScriptTest, StopsAtWhatItDoesNotKnow) {
  for (const std::string line : {"jump 3", "show txt_gm1(99)", "field basic_conditions.nothing", "click frmX.cmdOk",
                                 "page x", "answer maybe"}) {
    out_.str("");
    errors_.str("");
    EXPECT_EQ(run({"show txt_gm1(1)", line, "show txt_gm1(1)"}), kScriptStopped) << line;
    EXPECT_NE(errors_.str().find("2 行目: 解釈できない行です: " + line), std::string::npos) << line;
    const std::string printed = out();
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << line;
  }
}

}  // namespace
}  // namespace tools
