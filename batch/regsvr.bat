#!/bin/sh
# Started by the first-run window. On this platform there are no components
# to register, so it only says so.
echo "regsvr.bat: nothing to register on this platform."
exit 0
