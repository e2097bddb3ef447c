#pragma once

// The version steps. Each brings a store that is older than its version up to it, and relies on the ones before.

#include "maint/upgrade/upgrade.h"

namespace maint {

/// One table of repairs for each register.
void u_Upgr_Sest_700(Upgrade& upgrade);
/// The same for the links to documents, and the operating systems of software (CE).
void u_Upgr_Sest_703(Upgrade& upgrade);
/// The date of a repair's last change, and the first delivered dictionary.
void u_Upgr_Sest_704(Upgrade& upgrade);
/// No more leasing.
void u_Upgr_Sest_704a(Upgrade& upgrade);
/// The service types (CI).
void u_Upgr_Sest_705(Upgrade& upgrade);
/// The free code list (CL).
void u_Upgr_Sest_800(Upgrade& upgrade);
/// The applications (CA).
void u_Upgr_Sest_802(Upgrade& upgrade);
/// Network accessories (PL) and other accessories (PV).
void u_Upgr_Sest_803(Upgrade& upgrade);
/// Wider fields.
void u_Upgr_Sest_803d(Upgrade& upgrade);
/// The results of software scans (SS).
void u_Upgr_Sest_803f(Upgrade& upgrade);
/// Requests with complaints, and without suppliers and prices.
void u_Upgr_Sest_804(Upgrade& upgrade);

} // namespace maint
