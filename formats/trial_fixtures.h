#pragma once
// Trial-result files written by hand in the layout the engines write them:
// comma-separated rows led by their keys, numbers with the writers' decimals,
// names in double quotes, LF line ends.

#include <string>

#include "tests/support/files.h"

namespace formats::testing {

inline const std::string kCalFileInf = "QUAY1\r\n岸壁の設計\r\n7\r\n4\r\n2\r\n10\r\n15\r\n3\r\n";

// Ordinary case only: two front-wall trials (the second passes at equality),
// an anchor sheet pile of one trial, two tie-rod trials of SS400, one wale
// trial per side.
inline const std::string kNeireOneCase =
    "TRLSW,1\n"
    "ZDNMN,0,1127,\"SP-III\"\n"
    "ZSGM1,180.500,160.2,155.0\n"
    "ZDNMN,0,2270,\"SP-IV\"\n"
    "ZSGM1,180.500,79.5,79.5\n"
    "ZNEIR,-12.345,999.900,-15.000\n";
inline const std::string kHikaeSheetPileOneCase =
    "HKESW,0\n"
    "HTTRL,0\n"
    "HDNMN,0,1520,\"SP-II\"\n"
    "HSGM1,50.250,33.1,180.0,1.234,5.000\n"
    "T_LEN,14.500,0.000,0.000,15.000\n"
    "HNEIR,-3.210,0.000,0.000,-4.000\n";
inline const std::string kTaiharaRodOneCase =
    "TIZAI,1,1,0,\"SS400\"\n"
    "T_ELM,38,1134.11\n"
    "T_TA1,150.000,132.3,120.0,120.0,108.3\n"
    "T_ELM,42,1385.44\n"
    "T_TA1,150.000,108.3,108.3,120.0,108.3\n"
    "HROKS,0,150.0,\"2[150×75×6.5×10.0\",1\n"
    "RSGM1,0,25.000,166.7,180.0\n"
    "HROKS,1,200.0,\"2[200×80×7.5×11.0\",1\n"
    "RSGM1,1,30.000,150.0,150.0\n";

// Ordinary and seismic cases with towing: a PC sheet pile (kind 4) front wall
// and anchor pile with the head displacement checked, a "タイブル" tie member,
// the front-wall wale only.
inline const std::string kNeireTwoCases =
    "TRLSW,2\n"
    "ZDNMN,4,3200,\"PC-A\"\n"
    "ZSGM1,250.000,0.0,300.000\n"
    "ZSGM2,310.000,0.0,300.000\n"
    "ZDNMN,4,4100,\"PC-B\"\n"
    "ZSGM1,250.000,0.0,300.000\n"
    "ZSGM2,310.000,0.0,310.000\n"
    "ZNEIR,-11.000,-12.500,-16.000\n";
inline const std::string kHikaeKind4TwoCasesTowing =
    "HKESW,0\n"
    "HTTRL,1\n"
    "HDNMN,4,900,\"PC-C\"\n"
    "HSGM1,80.000,0.0,90.000,2.000,5.000\n"
    "HSGM2,95.000,0.0,95.000,5.000,5.000\n"
    "HSGM3,60.000,0.0,90.000,1.500,5.000\n"
    "T_LEN,14.500,16.200,13.000,16.500\n"
    "HNEIR,-3.000,-4.500,-2.500,-5.000\n";
inline const std::string kTaiharaMemberTwoCasesTowing =
    "TIZAI,2,0,1,\"タイブル\"\n"
    "T_ELM,\"TB-100\"\n"
    "T_TA1,200.000,0.0,300.000,0.0,0.0\n"
    "T_TA2,300.000,0.0,300.000,0.0,0.0\n"
    "T_TA3,150.000,0.0,300.000,0.0,0.0\n"
    "HROKS,0,300.0,\"W-300\",1\n"
    "RSGM1,0,40.000,133.3,180.0\n"
    "RSGM2,0,60.000,200.0,270.0\n"
    "RSGM3,0,30.000,100.0,180.0\n"
    "HROKS,1,200.0,\"W-200\",0\n"
    "RSGM1,1,10.000,50.0,180.0\n"
    "RSGM2,1,15.000,75.0,270.0\n"
    "RSGM3,1,8.000,40.0,180.0\n";

// An anchor plate with two cases, the seismic factor exactly the required one.
inline const std::string kHikaePlateTwoCases =
    "HKESW,1\n"
    "HBNF1,2.75,2.50\n"
    "HBNF2,1.20,1.20\n"
    "T_LEN,14.500,16.200,0.000,16.500\n";
inline const std::string kTaiharaRodTwoCases =
    "TIZAI,1,3,0,\"高張力鋼590\"\n"
    "T_ELM,50,1900.00\n"
    "T_TA1,200.000,105.3,250.0,0.0,0.0\n"
    "T_TA2,300.000,157.9,375.0,0.0,0.0\n";

// Coupled anchor piles, ordinary and seismic cases with towing; the push-in
// pile's bearing is not checked, the pull-out pile's is; negative friction.
inline const std::string kHikaeCoupledPiles =
    "HKESW,2\n"
    "HTTRL,0\n"
    "HDNMN,1,120.5,\"φ600×12\"\n"
    "HSGM1,800.000,66.4,140.0,0.500,1.200\n"
    "HSGM2,900.000,74.7,210.0,0.600,1.300\n"
    "HSGM3,700.000,58.1,140.0,0.400,1.100\n"
    "HDNMN,1,120.5,\"φ600×12\"\n"
    "HSGM1,-600.000,49.8,140.0,0.500,1.200\n"
    "HSGM2,-700.000,58.1,210.0,0.600,1.300\n"
    "HSGM3,-500.000,41.5,140.0,0.400,1.100\n"
    "T_LEN,14.500,16.200,13.000,16.500\n"
    "HNEIR,-20.000,-22.500,0.0,0.0\n"
    "HSJSW,0,1,1\n"
    "HSIJ1,0.0,0.0,600.000000,650.000000\n"
    "HSIJ2,0.0,0.0,700.000000,700.000000\n"
    "HSIJ3,0.0,0.0,500.000000,650.000000\n"
    "HNEGA,1200.000000,1100.000000,1200.000000,1500.000000\n";

// Writes the job header and the three files into the current folder.
inline void write_trial_files(const std::string& neire, const std::string& hikae, const std::string& taihara) {
  test_support::write_file("CAL_FILE.INF", kCalFileInf);
  test_support::write_file("NEIRE.TRL", neire);
  test_support::write_file("HIKAE.TRL", hikae);
  test_support::write_file("TAIHARA.TRL", taihara);
}

}  // namespace formats::testing
