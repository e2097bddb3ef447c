#include "support/faults.h"

#include "support/testing.h"

namespace support {

using Kind = files::FaultInjection::Kind;

std::optional<platform::Error> Fault::during(const std::function<void()>& work) {
    const files::FaultInjection injection(operation_, kind_, error_);
    auto error = errorOf(work);
    struck_ = injection.struck();
    return error;
}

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

} // namespace support
