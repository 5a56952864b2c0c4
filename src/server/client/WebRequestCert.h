#pragma once

#include "engine/net/HttpTransfer.h"

namespace tilewyrm::OrbenoFW {

/// Decides which HTTPS servers the client talks to: those that the platform trusts.
struct WebRequestCert {
    static bool ValidateCertificate(const ServerCertificate& certificateData) {
        return certificateData.passedStandardChecks;
    }
};

}  // namespace tilewyrm::OrbenoFW
