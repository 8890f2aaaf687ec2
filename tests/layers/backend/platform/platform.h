// The interfaces, at the bottom.
#pragma once
