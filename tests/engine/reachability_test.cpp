// The network reachability: measured from the machine's interfaces at most every few seconds, or pinned.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/runtime.h"

using namespace engine;

namespace {

TEST(Reachability, OnlyAnInterfaceOtherThanLoopbackThatIsUpReaches) {
  // The values after the name are up and loopback: lo is up but a loopback, wifiDown is no
  // loopback but down, and only eth meets both conditions.
  const NetworkInterface lo{"lo", true, true}, eth{"eth0", true, false}, wifiDown{"wlan0", false, false};
  EXPECT_EQ(ReachabilityOf({}), NetworkReachability::NotReachable);
  EXPECT_EQ(ReachabilityOf({lo}), NetworkReachability::NotReachable);
  EXPECT_EQ(ReachabilityOf({lo, wifiDown}), NetworkReachability::NotReachable);
  EXPECT_EQ(ReachabilityOf({lo, wifiDown, eth}), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(Reachability, TheApplicationMeasuresAtMostOncePerRefreshUnlessPinned) {
  Runtime rt;
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork)
      << "a runtime that does not look counts the network as reachable";

  std::vector<NetworkInterface> machine{{"lo", true, true}, {"eth0", true, false}};
  // Counts the calls of the listing function, which tells a new measurement from a reused result.
  int listed = 0;
  // Holds machine by reference and returns a copy, so a later change to the vector shows up only
  // in the next measurement.
  rt.app.reachability.interfaces = [&] {
    ++listed;
    return machine;
  };
  rt.app.reachability.refreshSeconds = 2;
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  machine[1].up = false;  // the cable is pulled
  // 60 frames make 1 s, still inside the 2 s refresh. The 90 frames further down bring the age of
  // the measurement to 2.5 s, so the read after them lists the interfaces again.
  rt.RunFrames(60, 1.0 / 60);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork)
      << "the last measurement holds until the refresh";
  EXPECT_EQ(listed, 1);
  rt.RunFrames(90, 1.0 / 60);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(listed, 2);

  // A value set here takes the place of the measurement. After reset the measured state counts
  // again, and the eth0 entry is still down.
  rt.app.internetReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  rt.app.internetReachability.reset();
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST(Reachability, TheMachinesListHasItsLoopback) {
  const std::vector<NetworkInterface> interfaces = ListNetworkInterfaces();
  if (interfaces.empty()) GTEST_SKIP() << "this system lists no interfaces";
  bool loopback = false;
  for (const NetworkInterface& i : interfaces) loopback = loopback || i.loopback;
  EXPECT_TRUE(loopback);
}

}  // namespace
