# The two commands of the README:
#   make run    install what is missing, build, start the program under Wine
#   make test   install what is missing, build, run the whole test suite
# Also: make build, make bench, make clean.

BUILD  ?= build
JOBS   ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
PREFIX := $(abspath $(BUILD))/wineprefix
WINE_ENV := WINEPREFIX=$(PREFIX)

.PHONY: all setup configure build prefix run test soak bench clean

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) \
	    -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake \
	    -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD) -j $(JOBS)

prefix: setup
	@sh scripts/wineprefix.sh $(PREFIX)

run: build prefix
	$(WINE_ENV) sh scripts/with-display.sh sh scripts/wine-run.sh $(BUILD)/bin/KivoCrm.exe

test: build prefix
	$(WINE_ENV) sh scripts/with-display.sh --virtual \
	    ctest --test-dir $(BUILD) --output-on-failure

# The tab strip soak: 70,000 draw passes, minutes long, not part of `make test`.
soak: build prefix
	$(WINE_ENV) sh scripts/with-display.sh --virtual \
	    sh scripts/wine-run.sh $(BUILD)/bin/soak_tabstrip.exe

bench: build prefix
	$(WINE_ENV) sh scripts/with-display.sh --virtual sh scripts/run-benches.sh $(BUILD)/bin

clean:
	rm -rf $(BUILD)
