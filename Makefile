# The two commands of the README:
#   make run    install what is missing, build, start the program under Wine
#   make test   install what is missing, build, run the whole test suite
# Also: make build, make prefix, make bench, make soak, make clean, and
# make run DPI=144 (the program at another display scale).
#
# The output is kept short: the build shows its progress on one line and
# every compiler message (build/build.log has the rest), the Wine prefixes
# say when they are made, and the test run prints CTest's lines and summary.

MAKEFLAGS += --no-print-directory

BUILD  ?= build
JOBS   ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
# The tests' prefix: unmanaged windows, for exact geometry.
PREFIX := $(abspath $(BUILD))/wineprefix
# The prefix `make run` uses on a desktop: the window manager manages the
# program's windows.
DESKTOP_PREFIX := $(abspath $(BUILD))/wineprefix-desktop
WINE_ENV := WINEPREFIX=$(PREFIX)
# The tests at other display scales (125, 150 and 200 %) run in copies of the
# tests' prefix at those DPIs. `make run DPI=144` runs the program at one.
SCALED_DPIS := 120 144 192
DPI ?=
# The program under a high-contrast black scheme runs in a copy of the
# tests' prefix with that scheme's colours in its registry.
HCBLACK_COLORS := tests/render/hcblack-colors.reg

.PHONY: all setup configure build prefix run test soak bench clean

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	@[ -f $(BUILD)/CMakeCache.txt ] || { \
	    echo "configure: $(BUILD)"; mkdir -p $(BUILD); \
	    cmake -S . -B $(BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake \
	        -DCMAKE_BUILD_TYPE=Release >$(BUILD)/configure.log 2>&1 || \
	    { cat $(BUILD)/configure.log; rm -f $(BUILD)/CMakeCache.txt; exit 1; }; }

build: configure
	@sh scripts/build.sh $(BUILD) $(JOBS)

prefix: setup
	@sh scripts/wineprefix.sh $(PREFIX)
	@for d in $(SCALED_DPIS); do \
	    sh scripts/wineprefix.sh --dpi $$d --from $(PREFIX) $(PREFIX)-$${d}dpi || exit 1; \
	done
	@sh scripts/wineprefix.sh --colors $(HCBLACK_COLORS) --from $(PREFIX) $(PREFIX)-hcblack

# On a desktop (DISPLAY set) the program gets the managed prefix; without a
# display it runs in a virtual X server, where no window manager runs, in the
# tests' prefix. With DPI=N it runs in a copy of that prefix at N dpi.
run: build
	@if [ -n "$$DISPLAY" ]; then \
	    p="$(DESKTOP_PREFIX)"; k=--desktop; \
	else \
	    p="$(PREFIX)"; k=; \
	fi; \
	sh scripts/wineprefix.sh $$k "$$p" || exit 1; \
	if [ -n "$(DPI)" ]; then \
	    sh scripts/wineprefix.sh $$k --dpi $(DPI) --from "$$p" "$$p-$(DPI)dpi" || exit 1; \
	    p="$$p-$(DPI)dpi"; \
	fi; \
	echo "run: $(BUILD)/bin/KivoCrm.exe"; \
	WINEPREFIX="$$p" sh scripts/with-display.sh sh scripts/wine-run.sh $(BUILD)/bin/KivoCrm.exe

test: build prefix
	@$(WINE_ENV) sh scripts/with-display.sh --virtual \
	    ctest --test-dir $(BUILD) --output-on-failure

# The tab strip soak: 70,000 draw passes, minutes long, not part of `make test`.
soak: build prefix
	@$(WINE_ENV) sh scripts/with-display.sh --virtual \
	    sh scripts/wine-run.sh $(BUILD)/bin/soak_tabstrip.exe

bench: build prefix
	@$(WINE_ENV) sh scripts/with-display.sh --virtual sh scripts/run-benches.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD)
