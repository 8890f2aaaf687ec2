// Start-up, above core.
#pragma once
