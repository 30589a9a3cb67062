#pragma once
// The base of a row in a table of parameterised cases. Its name prints as the parameter, so a
// failure says which row it was (instead of the row's bytes), and
// ::testing::PrintToStringParamName() makes it the test's name.

#include <ostream>
#include <string>

namespace testing_support {

struct NamedCase {
    std::string name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedCase& row) {
    return os << row.name;
}

}  // namespace testing_support
