// The page's modules, its worker and service worker, and the tests and bench
// that drive it: ESLint's recommended rules, no unused name, and promises
// never left to fail unseen where a rule can tell.
import js from "@eslint/js";
import globals from "globals";

export default [
  js.configs.recommended,
  {
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      "no-unused-vars": ["error", { args: "all", argsIgnorePattern: "^_", caughtErrors: "none" }],
      "no-async-promise-executor": "error",
      "prefer-promise-reject-errors": "error",
      "no-throw-literal": "error",
      eqeqeq: "error",
    },
  },
  { files: ["web/site/page/**", "web/site/*.js"], languageOptions: { globals: globals.browser } },
  { files: ["web/site/worker.js"], languageOptions: { globals: globals.worker } },
  { files: ["web/site/sw.js"], languageOptions: { globals: globals.serviceworker } },
  { files: ["tests/web/**", "bench/**"], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
  { ignores: ["tests/web/node_modules/**", "build*/**"] },
];
