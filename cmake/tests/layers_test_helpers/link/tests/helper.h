#pragma once
// Test equipment of the link's tests.
