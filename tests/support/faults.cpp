/*
 * Repeats a piece of work with a fault at its first file operation, then at its second, and so on.
 * `atEveryFault` makes the `Fault`, the caller's round wraps the work under test in `during`, and
 * whether the fault struck decides if another round follows.
 */
#include "support/faults.h"

#include "support/testing.h"

namespace support {

using Kind = files::FaultInjection::Kind;

// The injection lives only within this call, so what a round prepares or checks outside it is not
// struck.
std::optional<platform::Error> Fault::during(const std::function<void()>& work, std::function<void()> meanwhile) {
    files::FaultInjection injection(operation_, kind_, error_);
    injection.meanwhile(std::move(meanwhile));
    auto error = errorOf(work);
    struck_ = injection.struck();
    return error;
}

// Work of five operations takes six rounds for each kind of fault: the sixth is not struck and
// ends the count.
void atEveryFault(const std::function<void(Fault&)>& round, platform::ErrorNumber error) {
    for (const Kind kind : {Kind::Fail, Kind::CutOff}) {
        for (int operation = 1; !testing::Test::HasFailure(); ++operation) {
            SCOPED_TRACE(testing::Message()
                         << (kind == Kind::Fail ? "failing" : "cut off") << " at file operation " << operation);
            Fault fault(operation, kind, error);
            round(fault);
            if (!fault.struck()) {
                EXPECT_GT(operation, 1) << "The work never touched the disk.";
                break;
            }
        }
    }
}

// Null where links are to work, as nothing needs refusing then.
std::unique_ptr<files::SecondNamesRefused> inForce(SecondNames names) {
    if (names == SecondNames::Links) {
        return nullptr;
    }
    using Also = files::SecondNamesRefused::Also;
    return std::make_unique<files::SecondNamesRefused>(names == SecondNames::None ? Also::Nothing
                                                                                  : Also::ExclusiveRenames);
}

std::string nameOf(SecondNames names) {
    switch (names) {
    case SecondNames::Links: return "";
    case SecondNames::None: return "WithoutSecondNames";
    case SecondNames::NoneNorExclusiveRenames: return "WithoutSecondNamesOrExclusiveRenames";
    }
    return "";
}

} // namespace support
