#pragma once

namespace tilewyrm {

/// Makes every folder's components known to the running engine's layouts.
void RegisterComponents();

/// Connects the hooks by which a folder reaches one that stands on it, and which it may not include.
void WireFolders();

}  // namespace tilewyrm
