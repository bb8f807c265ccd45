BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench screenshots clean

all: build

deps:
	@bash tools/install-deps.sh

# `make test` builds with warnings as errors; `make run` leaves the setting as it is.
WERROR ?=
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(if $(WERROR),-DQUILLAMY_WERROR=$(WERROR))

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/quillamy

test: WERROR = ON
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQUILLAMY_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	done

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/quillamy_screenshots screenshots

clean:
	rm -rf $(BUILD)
