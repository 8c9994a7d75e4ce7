#include <gtest/gtest.h>

#include "platform/event_pump.h"

namespace {

int calls = 0;

TEST(EventPump, DefaultDoesNothingAndInstalledHookRuns) {
  EXPECT_FALSE(platform::has_event_pump());
  platform::pump_events();
  platform::set_event_pump([] { ++calls; });
  EXPECT_TRUE(platform::has_event_pump());
  platform::pump_events();
  platform::pump_events();
  platform::set_event_pump(nullptr);
  EXPECT_FALSE(platform::has_event_pump());
  platform::pump_events();
  EXPECT_EQ(calls, 2);
}

}  // namespace
