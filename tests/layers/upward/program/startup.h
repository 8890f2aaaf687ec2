// Start-up, above the form.
#pragma once
