// The Form1 record: above the store, which it holds.
#pragma once
