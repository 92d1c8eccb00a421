# Puts a test into the lane ctest gave it (CTEST_RESOURCE_GROUP_0_LANES="id:2,slots:1"): that
# lane's display and Wine prefix. A test run without lanes keeps $DISPLAY and the build's
# prefix. Sourced.
if [ -n "${CTEST_RESOURCE_GROUP_0_LANES:-}" ] && [ -n "${TW_LANES:-}" ]; then
    tw_lane=${CTEST_RESOURCE_GROUP_0_LANES#id:}
    tw_lane=${tw_lane%%,*}
    # shellcheck disable=SC1090
    source "$TW_LANES/$tw_lane.env"
fi
