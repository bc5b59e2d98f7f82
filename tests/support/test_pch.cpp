// Holds the test sources' precompiled header (test_pch.h); compiles nothing else.
