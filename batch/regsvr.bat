#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Headliner developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Started by the first-run window. On this platform there are no components
# to register, so it only says so.
echo "regsvr.bat: nothing to register on this platform."
exit 0
