#pragma once

namespace library {

/// What a print form of the host derives from, so that the configuration dialog can update it while it is open.
struct PrintSwitches {
    virtual ~PrintSwitches() = default;

    bool TiskVazby = false; ///< Records without links are printed too.
    bool TiskRamec = false; ///< Frames are printed.
    bool TiskHwPp = false;  ///< The appendix of a computer's hand-over protocol goes on a sheet of its own.
};

} // namespace library
