/*
 * Checks a registry of handlers that stand in for Java static methods, looked up by class path and
 * method name. A call also carries a JNI-style signature, against which the arguments and the
 * handler's result are checked. Accepted calls return the handler's value, while refused ones
 * return an empty BridgeValue and leave one log line.
 */
#include "engine/platform/NativeBridge.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

using eng::BridgeValue;
using eng::NativeBridge;

namespace {

const std::string kHelper = "org/example/Helper";
// Five strings in, nothing out: the V after the parenthesis marks a void result.
const std::string kDialogSig =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
    "String;)V";

TEST(NativeBridge, DispatchesToTheHandlerWithItsArguments) {
    NativeBridge bridge;
    std::vector<BridgeValue> received;
    // Captures by reference, so the arguments the handler saw can be compared with those passed in
    // after the call returns.
    bridge.registerHandler(kHelper, "showDialog", [&](const std::vector<BridgeValue>& args) {
        received = args;
        return BridgeValue{};
    });
    bridge.registerHandler(kHelper, "isAvailable", [](const std::vector<BridgeValue>& args) {
        return BridgeValue{std::get<int>(args[0]) == 11};
    });
    bridge.registerHandler(kHelper, "ratio", [](const std::vector<BridgeValue>& args) {
        return BridgeValue{std::get<double>(args[0]) * 2};
    });

    const std::vector<BridgeValue> dialog{std::string("Selling turret"), std::string("Sure?"),
                                          std::string("Yes"), std::string("No"), std::string()};
    EXPECT_EQ(bridge.callStaticMethod(kHelper, "showDialog", kDialogSig, dialog), BridgeValue{});
    EXPECT_EQ(received, dialog);

    // The signature (I)Z takes an int and returns a bool; 11 matches the handler's comparison and
    // 12 does not, so both results are seen.
    EXPECT_EQ(bridge.callStaticMethod(kHelper, "isAvailable", "(I)Z", {11}), BridgeValue{true});
    EXPECT_EQ(bridge.callStaticMethod(kHelper, "isAvailable", "(I)Z", {12}), BridgeValue{false});
    EXPECT_EQ(bridge.callStaticMethod(kHelper, "ratio", "(D)D", {1.5}), BridgeValue{3.0});
}

TEST(NativeBridge, AVoidMethodReturnsNoneWhateverTheHandlerGives) {
    NativeBridge bridge;
    int calls = 0;
    bridge.registerHandler(kHelper, "log", [&](const std::vector<BridgeValue>&) {
        ++calls;
        // An int although the signature says V; the bridge drops it and still runs the handler
        // once.
        return BridgeValue{7};
    });
    EXPECT_EQ(bridge.callStaticMethod(kHelper, "log", "(Ljava/lang/String;)V", {std::string("x")}),
              BridgeValue{});
    EXPECT_EQ(calls, 1);
}

TEST(NativeBridge, ALaterRegistrationReplacesTheHandler) {
    NativeBridge bridge;
    bridge.registerHandler(kHelper, "n", [](const auto&) { return BridgeValue{1}; });
    bridge.registerHandler(kHelper, "n", [](const auto&) { return BridgeValue{2}; });
    // Gives 2, from the second registration; the first handler is no longer reached.
    EXPECT_EQ(bridge.callStaticMethod(kHelper, "n", "()I", {}), BridgeValue{2});
}

// One call the bridge must turn down; what labels the case in failure messages and also picks the
// expected handler count.
struct RefusedCall {
    const char* what;
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<BridgeValue> args;
};

TEST(NativeBridge, RefusedCallsReturnNoneAndAreLoggedOncePerMethod) {
    // Each row breaks one thing and keeps the rest plausible. In the bool row, true is not
    // accepted as an int, and in the void row V is refused as a parameter although it is valid as
    // a result.
    const RefusedCall cases[] = {
        {"unknown class", "org/example/Nope", "count", "(I)I", {1}},
        {"unknown method", kHelper, "nope", "(I)I", {1}},
        {"too few arguments", kHelper, "count", "(II)I", {1}},
        {"too many arguments", kHelper, "count", "(I)I", {1, 2}},
        {"wrong argument type", kHelper, "count", "(I)I", {std::string("1")}},
        {"bool for int", kHelper, "count", "(I)I", {true}},
        {"malformed signature", kHelper, "count", "I)I", {1}},
        {"unterminated class", kHelper, "count", "(Ljava/lang/String)I", {std::string()}},
        {"unsupported class", kHelper, "count", "(Ljava/lang/Object;)I", {std::string()}},
        {"void parameter", kHelper, "count", "(V)I", {}},
        {"trailing text", kHelper, "count", "(I)Ix", {1}},
        {"wrong result type", kHelper, "count", "(I)Z", {1}},
    };
    for (const RefusedCall& c : cases) {
        // A new bridge, counter and log capture for every row, so one case cannot use up another's
        // single log line.
        NativeBridge bridge;
        int calls = 0;
        bridge.registerHandler(kHelper, "count", [&](const std::vector<BridgeValue>&) {
            ++calls;
            return BridgeValue{calls};
        });
        eng::ScopedLogCapture logs;
        EXPECT_EQ(bridge.callStaticMethod(c.classPath, c.method, c.signature, c.args),
                  BridgeValue{})
            << c.what;
        EXPECT_EQ(bridge.callStaticMethod(c.classPath, c.method, c.signature, c.args),
                  BridgeValue{})
            << c.what;
        // The same refused call was made twice, yet only the first one is logged.
        EXPECT_EQ(logs.lines().size(), 1u) << c.what;
        // Only a result of the wrong type gets as far as the handler.
        EXPECT_EQ(calls, std::string(c.what) == "wrong result type" ? 2 : 0) << c.what;
    }
}

}  // namespace
