# Each goal works alone on a fresh Debian 12 and installs the packages that it lacks.

.PHONY: build run test test-sanitized test-mips lint bench screenshots pictures template clean
.NOTPARALLEL:
.SILENT:

BUILD_PACKAGES := g++ cmake ninja-build pybind11-dev libexpat1-dev gettext libgtest-dev libgmock-dev
SANDBOX_PACKAGES := bubblewrap busybox net-tools
TEST_PACKAGES := $(SANDBOX_PACKAGES) python3-pytest
MIPS_ROOT := $(CURDIR)/build/mips/root
SOURCES = $(shell find src tests -name '*.cpp' -o -name '*.h')

# Looked for once, and only by the goals that need it.
PYTHON = $(eval PYTHON := $$(shell tools/find-python))$(PYTHON)
PYTHON_HEADERS = $(shell $(PYTHON) -c 'import sysconfig; print(sysconfig.get_path("include"))')
SANDBOX = $(PYTHON) -I simulator/sandbox.py

# $(call stage,PRESET,PYTHON HEADERS,FOLDER[,OPTIONS]) builds a preset and installs it there.
define stage
	tools/need $(BUILD_PACKAGES)
	cmake --preset $(1) -DPYTHON_INCLUDE_DIR='$(2)' --log-level=WARNING >/dev/null
	cmake --build build/$(1)
	rm -rf $(3)
	DESTDIR=$(3) cmake --install build/$(1) $(4) >/dev/null
endef

build:
	echo "Building for $$($(PYTHON) --version), $(PYTHON)"
	$(call stage,native,$(PYTHON_HEADERS),build/stage)

run: build
	tools/need $(SANDBOX_PACKAGES)
	$(SANDBOX) --stage build/stage -- -m simulator $(ARGS)

test: build
	tools/need $(TEST_PACKAGES)
	build/native/tests/unit/unit_tests --gtest_brief=1
	$(SANDBOX) --stage build/stage -- -m pytest $(ARGS)

# Capturing no more than sys.stdout lets a sanitizer's report through when it ends the process.
test-sanitized:
	echo "Building for $$($(PYTHON) --version), $(PYTHON), with the sanitizers"
	$(call stage,sanitized,$(PYTHON_HEADERS),build/sanitized/stage)
	tools/need $(TEST_PACKAGES)
	build/sanitized/tests/unit/unit_tests --gtest_brief=1
	$(SANDBOX) --stage build/sanitized/stage --sanitized -- -m pytest --capture=sys $(ARGS)

test-mips:
	echo "Building for Debian's Python 3.11 on MIPS"
	tools/need $(TEST_PACKAGES) g++-mipsel-linux-gnu qemu-user-static
	test -d '$(MIPS_ROOT)' || tools/fetch-mips-root '$(MIPS_ROOT)'
	$(call stage,mips,$(MIPS_ROOT)/usr/include/python3.11,build/mips/stage,--strip)
	tools/check-mips-module $$(find build/mips/stage -name plugin.so)
	qemu-mipsel-static -L '$(MIPS_ROOT)' build/mips/tests/unit/unit_tests --gtest_brief=1
	$(SANDBOX) --stage build/mips/stage --mips-root '$(MIPS_ROOT)' -- -m pytest $(ARGS)

lint: build
	tools/need clang-format clang-tidy black flake8
	clang-format --dry-run --Werror $(SOURCES)
	/usr/bin/black --quiet --check --diff simulator tests
	/usr/bin/flake8 --max-line-length=100 --extend-ignore=E203 simulator tests
	tools/extract-messages | diff locale/RediRi.pot - || { echo "Run make template."; exit 1; }
	msgcmp locale/es.po locale/RediRi.pot
	find src -name '*.cpp' | xargs -P $$(nproc) -n 4 clang-tidy --quiet -p build/native \
		--extra-arg=-fno-caret-diagnostics

bench: build
	tools/need $(SANDBOX_PACKAGES)
	$(SANDBOX) --stage build/stage -- tests/benchmark.py

screenshots: build
	tools/need $(SANDBOX_PACKAGES) librsvg2-bin fonts-roboto-unhinted
	mkdir -p build/screenshots
	set -e; for page in $$(seq 11); do for layout in hd full-hd; do \
		file=build/screenshots/$$layout-$$page; \
		$(SANDBOX) --stage build/stage -- -m simulator --layout $$layout --svg $$page $(ARGS) >$$file.svg; \
		rsvg-convert --output $$file.png $$file.svg; rm $$file.svg; \
	done; done
	echo "The pictures are in build/screenshots."

pictures:
	tools/need librsvg2-bin
	art/render

template:
	tools/need gettext
	tools/extract-messages >locale/RediRi.pot
	msgmerge --quiet --update --backup=none --no-location locale/es.po locale/RediRi.pot

clean:
	rm -rf build
