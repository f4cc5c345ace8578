#include "engine/core/Str.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

using namespace engine;

namespace {
template <class T> std::string Streamed(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

struct Named {
    int id = 0;
};
std::ostream& operator<<(std::ostream& out, const Named& n) {
    return out << "named#" << n.id;
}
} // namespace

// Str formats in place; what it writes must stay what a default stream writes, since log lines
// and error messages are compared byte for byte.
TEST(Str, WritesEachPartAsADefaultStreamWould) {
    const float floats[] = {0.0f,
                            -0.0f,
                            1.0f,
                            0.1f,
                            1.5e-7f,
                            123456.0f,
                            1234567.0f,
                            -3.25f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::max()};
    for (float f : floats) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Str(f), Streamed(f));
    }
    const double doubles[] = {0.02, 1.0 / 3.0, 1e100, -2.5e-300};
    for (double d : doubles) {
        SCOPED_TRACE(d);
        EXPECT_EQ(Str(d), Streamed(d));
    }
    EXPECT_EQ(Str(std::numeric_limits<std::int64_t>::min()),
              Streamed(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(Str(std::numeric_limits<std::uint64_t>::max()),
              Streamed(std::numeric_limits<std::uint64_t>::max()));
    EXPECT_EQ(Str(static_cast<short>(-7), 'x', true, false), "-7x10");
    EXPECT_EQ(Str(std::size_t{42}), "42");
}

TEST(Str, JoinsTextAndFallsBackToTheStreamOperator) {
    const std::string owned = "owned";
    const char* none = nullptr;
    char buffer[] = "buffer";
    EXPECT_EQ(Str("literal ", owned, ' ', std::string_view("view"), " ", buffer, none, "!"),
              "literal owned view buffer!");
    EXPECT_EQ(Str("object ", Named{3}), "object named#3");
    EXPECT_EQ(Str(), "");
}
