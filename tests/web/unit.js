// The rules, storage and app suites, compiled to WebAssembly, run under Node: one program per
// layer, each reaching the machine's files through Node. Usage: node unit.js BUILD
'use strict';

const { spawnSync } = require('node:child_process');
const path = require('node:path');

const build = path.resolve(process.argv[2] || 'build-web');
const PROGRAMS = ['gw_core_tests', 'gw_storage_tests', 'gw_app_tests'];

let failed = 0;
for (const program of PROGRAMS) {
  const script = path.join(build, 'tests-wasm', `${program}.js`);
  console.log(`--- ${program}`);
  // Modules of this emscripten otherwise load their .wasm with fetch(), which Node refuses for a
  // file path.
  const run = spawnSync(process.execPath, ['--no-experimental-fetch', script, '--gtest_brief=1'], {
    stdio: 'inherit',
  });
  if (run.status !== 0) {
    failed += 1;
    console.log(`FAIL  ${program} (exit ${run.status}${run.signal ? `, ${run.signal}` : ''})`);
  }
}
console.log(failed ? `${failed} of ${PROGRAMS.length} programs failed` : 'all suites passed');
process.exit(failed ? 1 : 0);
