# Sourced by the tests that need tools beyond the build's own: a display
# server, a window manager, a session bus, a screen reader.
#
# A distribution's build machine has none of them, and its package build
# (KOLVANE_PACKAGE_BUILD=1, from debian/rules) must still pass: there a test
# that lacks one says which and counts as skipped. Everywhere else the tools
# belong to the test run, and a missing one fails the test;
# KOLVANE_DESKTOP_REQUIRED=1 makes it fail in a package build too.
missing() { # what, the Debian package that has it
    echo "$1 is not installed (Debian package $2)"
    if [ "${KOLVANE_PACKAGE_BUILD:-}" = 1 ] && [ "${KOLVANE_DESKTOP_REQUIRED:-}" != 1 ]; then
        echo "skipped: a package build goes without $1"
        exit 77
    fi
    exit 1
}
need() { command -v "$1" > /dev/null || missing "$@"; }
