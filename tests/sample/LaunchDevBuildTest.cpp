#include "GameMain/Scripts/Runtime/Procedure/LaunchProcedures.h"
#include "NkLibs/NkConst.h"
#include "host/engine/Files.h"
#include "tests/support/LaunchTest.h"

namespace NkTest {
namespace {

using NkLibs::NkConst;

class DevLaunch : public LaunchTest {
 protected:
  DevLaunch() { channel = "dev"; }
};

TEST_F(DevLaunch, AsksThePackageSystemAndNotThePublisher) {
  Play({{.answers = "y",
         .trace = "Launch Splash LaunchLoad 1024 InitPackage UpdateVersion 1003 UpdateManifest 1017 "
                  "CreateDownloader 1006 ?1007 DownloadFile 1008 DownloadOver 1012 ClearCache 1004 1005 "
                  "LoadAssembly StartGame Game 1021",
         .steps = {1, 2, 3, 4, 5}}});
  EXPECT_THAT(world->services.Requests(NkSample::LocalServices::Service::Version), testing::IsEmpty());
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
}

TEST_F(DevLaunch, TakesItsAddressesFromTheSelectedServer) {
  const struct {
    std::optional<int> selected;
    const char* list;  // null for the sample's
    std::string server;
  } cases[] = {
      {std::nullopt, nullptr, ""},
      {1, nullptr, "test"},
      {7, nullptr, "staging"},
      {-2, nullptr, "dev"},
      {0, "[]", ""},
      {0, "{}", ""},
      {0, "[{", ""},
  };
  for (const auto& [selected, list, server] : cases) {
    Restart();
    NkConst::SERVER_URL = NkConst::SDK_TRACKER = "";
    if (selected) NkHost::Engine::Prefs().SetInt("_SELECTED_SERVER", *selected);
    if (list) NkHost::ReplaceFile(app.resourcesPath / "server_platform_config.json", NkBase::AsBytes(list));
    StartGame(NkGame::MakeLaunchProcedures());
    EXPECT_EQ(NkConst::SERVER_URL, server.empty() ? "" : "wss://gate-" + server + ".nk.example");
    EXPECT_EQ(NkConst::SDK_TRACKER, server.empty() ? "" : "https://tracker-" + server + ".nk.example/");
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace NkTest
